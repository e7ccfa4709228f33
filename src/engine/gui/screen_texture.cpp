/*
 * Works out the rectangle of a picture from its object's transform and registers it with the GUI
 * service while enabled. Position is the centre and scale the size, both as fractions of the
 * screen, and the pixel inset is added on top.
 */
#include "platform/gui/screen_texture.h"

#include "engine/gui/gui_service.h"
#include "platform/gui/screen_layout.h"

namespace rl {

Rect ScreenTexture::screenRect() const {
  const World& w = World::of(gameObject());
  // Anchored: the position, scale and inset are read on the design screen, then held to the anchor.
  const float W = m_screenAnchor ? ScreenLayout::kDesignWidth : static_cast<float>(w.screenWidth());
  const float H = m_screenAnchor ? ScreenLayout::kDesignHeight : static_cast<float>(w.screenHeight());
  const Vec3 p = transform().position();
  const Vec3 s = transform().lossyScale();
  // With W 1000, position 0.5, scale 0.2 and no inset, x is 400 and the width 200. At scale 0 the
  // inset alone gives the size, and its x and y count from the position.
  const Rect r{p.x * W - s.x * W * 0.5f + m_pixelInset.x, p.y * H - s.y * H * 0.5f + m_pixelInset.y,
               s.x * W + m_pixelInset.width, s.y * H + m_pixelInset.height};
  return m_screenAnchor ? ScreenLayout::place(r, *m_screenAnchor, w.screenWidth(), w.screenHeight()) : r;
}

float ScreenTexture::depth() const { return transform().position().z; }

void ScreenTexture::onEnable() {
  m_screenAnchor = ScreenAnchor::of(gameObject());
  if (auto* g = World::of(gameObject()).service<GuiService>()) g->add(*this);
}
void ScreenTexture::onDisable() {
  if (auto* g = World::of(gameObject()).service<GuiService>()) g->remove(*this);
}

void ScreenTexture::reflect(ClassBuilder<ScreenTexture>& c) {
  c.field("texture", &ScreenTexture::m_texture)
      .field("pixelInset", &ScreenTexture::m_pixelInset)
      .field("color", &ScreenTexture::m_color);
}

}  // namespace rl
