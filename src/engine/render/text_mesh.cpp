/*
 * Lists 3D texts with the render service while they are enabled, and names their text, colour,
 * sizes and anchor for scene data; the service copies the current values at each render.
 */
#include "platform/render/text_mesh.h"

#include "engine/render/render_service.h"

namespace rl {

void TextMesh::onEnable() {
  if (auto* r = World::of(gameObject()).service<RenderService>()) r->add(*this);
}
void TextMesh::onDisable() {
  if (auto* r = World::of(gameObject()).service<RenderService>()) r->remove(*this);
}

void TextMesh::reflect(ClassBuilder<TextMesh>& c) {
  c.field("text", &TextMesh::m_text)
      .field("color", &TextMesh::m_color)
      .field("fontSize", &TextMesh::m_fontSize)
      .field("characterSize", &TextMesh::m_characterSize)
      .field("anchor", &TextMesh::m_anchor);
}

}  // namespace rl
