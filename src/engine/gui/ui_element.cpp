#include "platform/gui/ui_element.h"

#include "engine/gui/gui_service.h"
#include "platform/fadable.h"
#include "platform/gui/screen_layout.h"

namespace rl {

namespace {

// How much the object's scale has grown along one axis since its design place; an axis placed at
// scale 0 (a screen-texture layout on the same object) is left as it is.
float growth(float now, float placed) { return placed != 0 ? now / placed : 1.0f; }

// Where an object's local position puts its children on the design screen, per unit: elements
// move in design pixels, anything else in fractions of the screen.
Vec2 unitOf(const Transform& t) {
  if (t.gameObject().getComponent<UIElement>()) return Vec2(1, 1);
  return Vec2(UIElement::kDesignWidth, UIElement::kDesignHeight);
}

// The element's point on the design screen and its scale, now and at its design place: each
// level's local position in its own unit, scaled by the levels above it.
struct Placement {
  Vec2 now{0, 0}, placed{0, 0};
  Vec2 scaleNow{1, 1}, scalePlaced{1, 1};
};

void place(const Transform& t, Placement& p) {
  if (const Transform* parent = t.parent()) place(*parent, p);
  const Vec2 u = unitOf(t);
  const Vec3 now = t.localPosition(), placed = t.placedLocalPosition();
  p.now += p.scaleNow * u * Vec2(now.x, now.y);
  p.placed += p.scalePlaced * u * Vec2(placed.x, placed.y);
  const Vec3 s = t.localScale(), s0 = t.placedLocalScale();
  p.scaleNow *= Vec2(s.x, s.y);
  p.scalePlaced *= Vec2(s0.x, s0.y);
}

// The alpha the player sees of one object's look: the most opaque of its fadable parts; an object
// with none adds no look of its own.
bool faded(const GameObject& go) {
  bool any = false;
  for (const auto& c : go.components())
    if (const auto* f = dynamic_cast<const Fadable*>(c.get())) {
      if (f->alpha() > 0) return false;
      any = true;
    }
  return any;
}

}  // namespace

Rect UIElement::screenRect() const {
  const World& w = World::of(gameObject());
  Placement p;
  place(transform(), p);
  const Vec2 moved = p.now - p.placed;
  const float width = m_rect.width * growth(p.scaleNow.x, p.scalePlaced.x);
  const float height = m_rect.height * growth(p.scaleNow.y, p.scalePlaced.y);
  const Rect r{m_rect.x + moved.x + (m_rect.width - width) / 2, m_rect.y + moved.y + (m_rect.height - height) / 2,
               width, height};
  return m_screenAnchor ? ScreenLayout::place(r, *m_screenAnchor, w.screenWidth(), w.screenHeight())
                        : ScreenLayout::stretch(r, w.screenWidth(), w.screenHeight());
}

bool UIElement::seen() const {
  for (const Transform* t = &transform(); t; t = t->parent())
    if (faded(t->gameObject())) return false;
  return true;
}

void UIElement::onEnable() {
  m_screenAnchor = ScreenAnchor::of(gameObject());
  // Objects made by code and shown at once are placed where they stand when their element comes up.
  for (Transform* t = &transform(); t; t = t->parent()) t->notePlace();
  if (auto* g = World::of(gameObject()).service<GuiService>()) g->add(*this);
}
void UIElement::onDisable() {
  if (auto* g = World::of(gameObject()).service<GuiService>()) g->remove(*this);
}

}  // namespace rl
