// A picture of the button-based screens, drawn with a material of its own
// whose texture offset can be set (scrolling backgrounds).
// Scene fields: "rect", "sprite" (picture name), "color", "material".
#pragma once

#include "platform/fadable.h"
#include "platform/gui/texture.h"
#include "platform/gui/ui_element.h"
#include "platform/render/material.h"

namespace rl {

class UIImage : public UIElement, public Fadable {
 public:
  const Texture& sprite() const { return m_sprite; }
  void setSprite(const Texture& t) { m_sprite = t; }
  Color color() const { return m_color; }
  void setColor(Color c) { m_color = c; }
  // The image's material; one is made for it when the scene gave none.
  Material& material();
  float alpha() const override { return m_color.a; }
  void setAlpha(float a) override { m_color.a = a; }
  static void reflect(ClassBuilder<UIImage>& c);

 private:
  Texture m_sprite;
  Color m_color{1, 1, 1, 1};
  Material m_material;
};

}  // namespace rl
