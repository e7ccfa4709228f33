/*
 * Gives a renderer a material it can share with others until it asks for its own, and lists it
 * with the render service while it is enabled.
 */
#include "platform/render/renderer.h"

#include "engine/render/render_service.h"

namespace rl {

// The first call swaps the shared material for a clone, so changes made through the result stay
// with this renderer; later calls return the same one.
Material& Renderer::material() {
  if (!m_ownsMaterial) {
    m_material = m_material ? m_material.clone() : Material::create(gameObject().name());
    m_ownsMaterial = true;
  }
  return m_material;
}

void Renderer::setSharedMaterial(Material m) {
  m_material = std::move(m);
  m_ownsMaterial = false;
}

void Renderer::setMaterial(Material m) {
  m_material = std::move(m);
  m_ownsMaterial = true;
}

float Renderer::alpha() const { return m_material.color().a; }
void Renderer::setAlpha(float a) {
  // Goes through material() first, so the colour set below lands on this renderer's own copy.
  Color c = material().color();
  c.a = a;
  m_material.setColor(c);
}

void Renderer::onEnable() {
  if (auto* r = World::of(gameObject()).service<RenderService>()) r->add(*this);
}
void Renderer::onDisable() {
  if (auto* r = World::of(gameObject()).service<RenderService>()) r->remove(*this);
}

void Renderer::reflect(ClassBuilder<Renderer>& c) { reflectRenderer(c); }

}  // namespace rl
