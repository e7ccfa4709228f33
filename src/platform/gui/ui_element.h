// Base of the elements of the button-based screens: a rectangle laid out on
// the design screen of 1280 x 800 pixels (from the bottom left, scene field
// "rect" [x, y, w, h]) and stretched to the real screen. Later-enabled
// elements draw over earlier ones and take clicks first. The rectangle is its
// design place, where its object and every parent stood when first shown
// (Transform::placedLocalPosition); motion since then moves the element:
// its own object, and any parent that is an element too, in design pixels
// (entrance tweens of the button-based screens); any other parent (a panel
// of screen textures, a plain group) in fractions of the screen, as it
// carries its screen textures, so a sliding panel takes every kind of child
// along alike. Scaling scales the element about its centre. The screen layer
// is flat: parents' rotations play no part.
// Under a ScreenAnchor the design rectangle is held to the anchor instead of
// stretched (see ScreenLayout).
#pragma once

#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/reflect.h"
#include "platform/gui/screen_layout.h"
#include "platform/gui/text_anchor.h"

namespace rl {

class UIElement : public Component {
 public:
  static constexpr float kDesignWidth = 1280;
  static constexpr float kDesignHeight = 800;

  Rect rect() const { return m_rect; }
  void setRect(Rect r) { m_rect = r; }
  // The rectangle on the real screen, pixels from the bottom left.
  Rect screenRect() const;
  bool interactable() const { return m_interactable; }
  void setInteractable(bool on) { m_interactable = on; }

  void onEnable() override;
  void onDisable() override;
  // Whether a click reaches this element (buttons, switches, lists).
  virtual bool clickable() const { return false; }
  // Whether the player can see it, so that a tap can reach it: neither its
  // own look (the pictures, texts and boxes on its object) nor the look of a
  // parent is faded out to alpha 0. An object with nothing drawn on it adds
  // no look of its own.
  bool seen() const;
  // A finished click inside the element: a finger (or the mouse) went down and up on it.
  virtual void onClick() {}
  // Whether any finger lifted over the element clicks it, wherever it went down.
  virtual bool clicksOnAnyRelease() const { return false; }

 protected:
  template <class C>
  static void reflectElement(ClassBuilder<C>& c) {
    c.field("rect", static_cast<Rect C::*>(&UIElement::m_rect))
        .field("interactable", static_cast<bool C::*>(&UIElement::m_interactable));
  }
  Rect m_rect{0, 0, 160, 30};
  bool m_interactable = true;

 private:
  std::optional<ScreenHold> m_screenAnchor;  // resolved when enabled
};

}  // namespace rl
