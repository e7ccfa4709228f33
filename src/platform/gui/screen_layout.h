// Where screen elements sit on screens of any shape. An element under a
// ScreenAnchor keeps its design place (pixels of the 1280 x 800 design
// screen) against one corner, edge or the centre of the safe area, and
// grows with the screen's short side: a button drawn 96 pixels from the
// top-left corner stays that far from it, in the same proportions, on a
// phone or a tablet. A covering anchor instead grows the design screen until
// it covers the whole screen, so a backdrop fills it in its own shape and
// loses what overflows on the sides away from its anchor. Elements under no
// anchor stretch with the screen as the design size says (each axis on its own).
#pragma once

#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/reflect.h"
#include "platform/gui/text_anchor.h"

namespace rl {

class GameObject;

// How an anchor holds its elements: to which point of the screen, and
// whether the design screen fits the safe area or covers the whole screen.
struct ScreenHold {
  ScreenHold(TextAnchor a = TextAnchor::MiddleCenter, bool c = false) : anchor(a), cover(c) {}
  TextAnchor anchor;
  bool cover;
};

struct ScreenLayout {
  static constexpr float kDesignWidth = 1280;
  static constexpr float kDesignHeight = 800;

  // The part of the screen (pixels, bottom left) clear of the notches and
  // rounded corners of phones longer than about 19 : 9.
  static Rect safeArea(int width, int height);
  // Screen pixels per design pixel for anchored elements and for texts: the
  // short side against the design's, as long as the design's width still
  // fits the safe area.
  static float scale(int width, int height);
  // The same for a hold: a covering one grows with the screen's long side instead.
  static float scale(ScreenHold hold, int width, int height);
  // A design rectangle (bottom left, y up) on the real screen, held by `hold`.
  static Rect place(Rect design, ScreenHold hold, int width, int height);
  static Vec2 place(Vec2 design, ScreenHold hold, int width, int height);
  // A design rectangle stretched to the real screen, each axis on its own.
  static Rect stretch(Rect design, int width, int height);
};

// Holds the screen elements of its object and of everything under it to
// one corner, edge or the centre of the screen.
// Scene fields: "anchor" (UpperLeft ... LowerRight), "cover" (grow the design
// screen to cover the screen; default false: fit it within the safe area).
class ScreenAnchor : public Component {
 public:
  TextAnchor anchor() const { return m_anchor; }
  void setAnchor(TextAnchor a) { m_anchor = a; }
  bool cover() const { return m_cover; }
  void setCover(bool c) { m_cover = c; }
  // The hold of the object's own ScreenAnchor, or its nearest ancestor's.
  static std::optional<ScreenHold> of(const GameObject& object);
  static void reflect(ClassBuilder<ScreenAnchor>& c);

 private:
  TextAnchor m_anchor = TextAnchor::MiddleCenter;
  bool m_cover = false;
};

}  // namespace rl
