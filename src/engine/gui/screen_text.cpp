#include "platform/gui/screen_text.h"

#include "engine/gui/gui_service.h"

namespace rl {

Vec2 ScreenText::screenPosition() const {
  const World& w = gameObject().world();
  const Vec3 p = transform().position();
  return {p.x * static_cast<float>(w.screenWidth()) + m_pixelOffset.x,
          p.y * static_cast<float>(w.screenHeight()) + m_pixelOffset.y};
}

float ScreenText::depth() const { return transform().position().z; }

void ScreenText::onEnable() {
  if (auto* g = gameObject().world().service<GuiService>()) g->add(*this);
}
void ScreenText::onDisable() {
  if (auto* g = gameObject().world().service<GuiService>()) g->remove(*this);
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
