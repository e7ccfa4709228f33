/*
 * Supplies an image element's material, made on first request and named after its object, and
 * exposes its fields.
 */
#include "platform/gui/ui_image.h"

namespace rl {

Material& UIImage::material() {
  if (!m_material) m_material = Material::create(gameObject().name());
  return m_material;
}

void UIImage::reflect(ClassBuilder<UIImage>& c) {
  reflectElement(c);
  c.field("sprite", &UIImage::m_sprite).field("color", &UIImage::m_color).field("material", &UIImage::m_material);
}

}  // namespace rl
