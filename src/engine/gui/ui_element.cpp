#include "platform/gui/ui_element.h"

#include "engine/gui/gui_service.h"

namespace rl {

Rect UIElement::screenRect() const {
  const World& w = gameObject().world();
  const float sx = static_cast<float>(w.screenWidth()) / kDesignWidth;
  const float sy = static_cast<float>(w.screenHeight()) / kDesignHeight;
  return Rect{m_rect.x * sx, m_rect.y * sy, m_rect.width * sx, m_rect.height * sy};
}

void UIElement::onEnable() {
  if (auto* g = gameObject().world().service<GuiService>()) g->add(*this);
}
void UIElement::onDisable() {
  if (auto* g = gameObject().world().service<GuiService>()) g->remove(*this);
}

}  // namespace rl
