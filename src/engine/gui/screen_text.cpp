/*
 * Turns an object's transform into a text position and font size in screen pixels, and keeps the
 * text registered with the GUI service while it is enabled. Position x and y are fractions of the
 * screen and z is the depth. The screen anchor is copied on enable, so a later change to it shows
 * only after the text is enabled again.
 */
#include "platform/gui/screen_text.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/gui_service.h"
#include "platform/gui/screen_layout.h"
#include "platform/gui/text_metrics.h"

namespace rl {

Vec2 ScreenText::screenPosition() const {
  const World& w = World::of(gameObject());
  const Vec3 p = transform().position();
  if (m_screenAnchor) {
    // Here the offset counts in design pixels and is scaled along with the position; without an
    // anchor it is added below as plain screen pixels.
    const Vec2 design(p.x * ScreenLayout::kDesignWidth + m_pixelOffset.x, p.y * ScreenLayout::kDesignHeight + m_pixelOffset.y);
    return ScreenLayout::place(design, *m_screenAnchor, w.screenWidth(), w.screenHeight());
  }
  return {p.x * static_cast<float>(w.screenWidth()) + m_pixelOffset.x,
          p.y * static_cast<float>(w.screenHeight()) + m_pixelOffset.y};
}

int ScreenText::screenFontSize() const {
  const World& w = World::of(gameObject());
  const float design = static_cast<float>(m_fontSize > 0 ? m_fontSize : TextMetrics::kDefaultPixels);
  const float u = m_screenAnchor ? ScreenLayout::scale(*m_screenAnchor, w.screenWidth(), w.screenHeight())
                                 : ScreenLayout::scale(w.screenWidth(), w.screenHeight());
  // A screen without area gives scale 0, so the size is held to at least 1.
  return std::max(1, static_cast<int>(std::lround(design * u)));
}

float ScreenText::depth() const { return transform().position().z; }

void ScreenText::onEnable() {
  // Read before registering, so the service never holds this text with an anchor from an earlier
  // enable.
  m_screenAnchor = ScreenAnchor::of(gameObject());
  if (auto* g = World::of(gameObject()).service<GuiService>()) g->add(*this);
}
void ScreenText::onDisable() {
  if (auto* g = World::of(gameObject()).service<GuiService>()) g->remove(*this);
}

void ScreenText::reflect(ClassBuilder<ScreenText>& c) {
  c.field("text", &ScreenText::m_text)
      .field("anchor", &ScreenText::m_anchor)
      .field("alignment", &ScreenText::m_alignment)
      .field("color", &ScreenText::m_color)
      .field("pixelOffset", &ScreenText::m_pixelOffset)
      .field("fontSize", &ScreenText::m_fontSize)
      .field("font", &ScreenText::m_font);
}

}  // namespace rl
