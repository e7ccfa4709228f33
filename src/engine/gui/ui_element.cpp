#include "platform/gui/ui_element.h"

#include "engine/gui/gui_service.h"
#include "platform/gui/screen_layout.h"

namespace rl {

namespace {

// How much the object's scale has grown along one axis since its design place; an axis placed at
// scale 0 (a screen-texture layout on the same object) is left as it is.
float growth(float now, float placed) { return placed != 0 ? now / placed : 1.0f; }

}  // namespace

Rect UIElement::screenRect() const {
  const World& w = gameObject().world();
  Rect r = m_rect;
  if (m_placed) {
    const Transform& t = gameObject().transform();
    const Vec3 moved = t.position() - m_placePosition;
    const Vec3 scale = t.lossyScale();
    const float width = r.width * growth(scale.x, m_placeScale.x);
    const float height = r.height * growth(scale.y, m_placeScale.y);
    r = Rect{r.x + moved.x + (r.width - width) / 2, r.y + moved.y + (r.height - height) / 2, width, height};
  }
  return m_screenAnchor ? ScreenLayout::place(r, *m_screenAnchor, w.screenWidth(), w.screenHeight())
                        : ScreenLayout::stretch(r, w.screenWidth(), w.screenHeight());
}

void UIElement::onEnable() {
  m_screenAnchor = ScreenAnchor::of(gameObject());
  if (!m_placed) {
    m_placed = true;
    m_placePosition = gameObject().transform().position();
    m_placeScale = gameObject().transform().lossyScale();
  }
  if (auto* g = gameObject().world().service<GuiService>()) g->add(*this);
}
void UIElement::onDisable() {
  if (auto* g = gameObject().world().service<GuiService>()) g->remove(*this);
}

}  // namespace rl
