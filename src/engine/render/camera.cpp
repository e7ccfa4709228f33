/*
 * Keeps enabled cameras listed with the render service, names their settings for scene data and
 * looks up the main camera of the current world.
 */
#include "platform/render/camera.h"

#include "engine/render/render_service.h"

namespace rl {

// Null when there is no current world, no render service in it, or no listed camera with the main
// tag, so the result needs testing.
Camera* Camera::main() {
  World* w = World::currentOrNull();
  RenderService* r = w ? w->service<RenderService>() : nullptr;
  return r ? r->mainCamera() : nullptr;
}

void Camera::onEnable() {
  if (auto* r = World::of(gameObject()).service<RenderService>()) r->add(*this);
}
void Camera::onDisable() {
  if (auto* r = World::of(gameObject()).service<RenderService>()) r->remove(*this);
}

void Camera::reflect(ClassBuilder<Camera>& c) {
  c.field("backgroundColor", &Camera::m_backgroundColor)
      .field("orthographic", &Camera::m_orthographic)
      .field("orthographicSize", &Camera::m_orthographicSize)
      .field("fieldOfView", &Camera::m_fieldOfView)
      .field("nearClip", &Camera::m_nearClip)
      .field("farClip", &Camera::m_farClip)
      .field("depth", &Camera::m_depth)
      .field("cullingMask", &Camera::m_cullingMask);
}

}  // namespace rl
