// A picture drawn in screen space. Its object's world position gives the
// place as fractions of the screen (x, y; 0,0 is bottom left) and the draw
// order (z: higher is drawn over lower); the object's scale (x, y) adds that
// fraction of the screen size, centred on the place (screen textures are
// usually scaled 0, 0); the pixel inset adds its offset and size in pixels.
// Under a ScreenAnchor the same numbers are read on the 1280 x 800 design
// screen (fractions of it, design pixels) and the result is held to the
// anchor (see ScreenLayout).
//
// Scene fields: "texture" (picture name), "pixelInset" [x, y, w, h],
// "color" [r, g, b, a] (0.5 is the picture's own look, as drawn).
#pragma once

#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/reflect.h"
#include "platform/fadable.h"
#include "platform/gui/screen_layout.h"
#include "platform/gui/text_anchor.h"
#include "platform/gui/texture.h"

namespace rl {

class ScreenTexture : public Component, public Fadable {
 public:
  const Texture& texture() const { return m_texture; }
  void setTexture(const Texture& t) { m_texture = t; }
  Rect pixelInset() const { return m_pixelInset; }
  void setPixelInset(Rect r) { m_pixelInset = r; }
  Color color() const { return m_color; }
  void setColor(Color c) { m_color = c; }
  float alpha() const override { return m_color.a; }
  void setAlpha(float a) override { m_color.a = a; }

  // The rectangle covered on screen, in pixels from the bottom left.
  Rect screenRect() const;
  // Whether the screen point (pixels, bottom left) lies in screenRect().
  bool hitTest(Vec2 screenPoint) const { return screenRect().contains(screenPoint); }
  // Draw order: the z of the object's position.
  float depth() const;

  void onEnable() override;
  void onDisable() override;
  static void reflect(ClassBuilder<ScreenTexture>& c);

 private:
  Texture m_texture;
  Rect m_pixelInset;
  Color m_color{0.5f, 0.5f, 0.5f, 0.5f};
  std::optional<ScreenHold> m_screenAnchor;  // resolved when enabled
};

}  // namespace rl
