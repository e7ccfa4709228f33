#include "platform/gui/screen_layout.h"

#include <algorithm>

#include "engine/world.h"
#include "platform/engine/gameobject.h"

namespace rl {

namespace {

// Screens longer than this carry a notch or rounded corners on their short edges.
constexpr float kNotchedAspect = 1.9f;
constexpr float kNotchInset = 0.045f;  // of the width, on each side

// The anchor's point as fractions of a rectangle: x 0 left .. 1 right, y 0 bottom .. 1 top.
Vec2 anchorFraction(TextAnchor a) {
  // Needs the enum in rows of three from the upper left: MiddleRight is 5, so x is 2 / 2 = 1 and y
  // is 1 - 1 / 2 = 0.5.
  const int i = static_cast<int>(a);
  return Vec2(static_cast<float>(i % 3) / 2, 1.0f - static_cast<float>(i / 3) / 2);
}

}  // namespace

Rect ScreenLayout::safeArea(int width, int height) {
  const float W = static_cast<float>(width), H = static_cast<float>(height);
  // The test of H comes first to avoid dividing by zero. A 2000 x 1000 screen has aspect 2, so
  // each side loses 90 and 1820 remain.
  const float side = H > 0 && W / H > kNotchedAspect ? W * kNotchInset : 0;
  return Rect{side, 0, W - 2 * side, H};
}

float ScreenLayout::scale(int width, int height) {
  const Rect safe = safeArea(width, height);
  // The smaller ratio lets the whole design screen fit; the floor of 0 catches negative sizes.
  return std::max(0.0f, std::min(safe.width / kDesignWidth, safe.height / kDesignHeight));
}

float ScreenLayout::scale(ScreenHold hold, int width, int height) {
  if (!hold.cover) return scale(width, height);
  // The larger ratio fills both axes and may overflow one. It uses the full screen, as place()
  // does for a covering hold.
  return std::max(0.0f, std::max(static_cast<float>(width) / kDesignWidth, static_cast<float>(height) / kDesignHeight));
}

Vec2 ScreenLayout::place(Vec2 design, ScreenHold hold, int width, int height) {
  // A covering hold reaches into the notches: a backdrop has nothing there to lose.
  const Rect frame = hold.cover ? Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}
                                : safeArea(width, height);
  const Vec2 f = anchorFraction(hold.anchor);
  const Vec2 designPoint(f.x * kDesignWidth, f.y * kDesignHeight);
  const Vec2 screenPoint(frame.x + f.x * frame.width, frame.y + f.y * frame.height);
  // The anchor's own point lands on the same point of the frame, and only the distance from it is
  // scaled: 10 units in from the right edge become 20 pixels at scale 2 with a right anchor.
  return screenPoint + (design - designPoint) * scale(hold, width, height);
}

Rect ScreenLayout::place(Rect design, ScreenHold hold, int width, int height) {
  const Vec2 corner = place(Vec2(design.x, design.y), hold, width, height);
  const float u = scale(hold, width, height);
  return Rect{corner.x, corner.y, design.width * u, design.height * u};
}

Rect ScreenLayout::stretch(Rect design, int width, int height) {
  const float sx = static_cast<float>(width) / kDesignWidth, sy = static_cast<float>(height) / kDesignHeight;
  return Rect{design.x * sx, design.y * sy, design.width * sx, design.height * sy};
}

std::optional<ScreenHold> ScreenAnchor::of(const GameObject& object) {
  if (const auto* a = object.getComponentInParent<ScreenAnchor>()) return ScreenHold(a->anchor(), a->cover());
  return std::nullopt;
}

void ScreenAnchor::reflect(ClassBuilder<ScreenAnchor>& c) {
  c.field("anchor", &ScreenAnchor::m_anchor).field("cover", &ScreenAnchor::m_cover);
}

}  // namespace rl
