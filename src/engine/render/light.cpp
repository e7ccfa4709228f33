/*
 * Lists lights with the render service while they are enabled, and names their intensity and
 * colour for scene data.
 */
#include "platform/render/light.h"

#include "engine/render/render_service.h"

namespace rl {

void Light::onEnable() {
  if (auto* r = World::of(gameObject()).service<RenderService>()) r->add(*this);
}
void Light::onDisable() {
  if (auto* r = World::of(gameObject()).service<RenderService>()) r->remove(*this);
}

void Light::reflect(ClassBuilder<Light>& c) {
  c.field("intensity", &Light::m_intensity).field("color", &Light::m_color);
}

}  // namespace rl
