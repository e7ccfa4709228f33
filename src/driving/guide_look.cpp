/*
 * Turns the ground distance between arrow and target into a label and an alpha; height differences
 * are ignored.
 */
#include "driving/guide_look.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
float groundDistance(rl::Vec3 from, rl::Vec3 to) { return glm::length(rl::Vec2(to.x - from.x, to.z - from.z)); }
}  // namespace

std::string distanceText(rl::Vec3 from, rl::Vec3 to) {
  const float metres = groundDistance(from, to);
  // The limit is where rounding would reach 1000: 999.4 gives "999 m", 999.5 gives "1.0 km".
  if (metres < 999.5f) return std::to_string(static_cast<int>(std::lround(metres))) + " m";
  return rl::fmt::number(metres / 1000.0, "0.0") + " km";
}

// At 30 m: 15 / 45 is a third, so alpha is 0.3 + 0.2 = 0.5.
float guideAlpha(float metres) { return 0.3f + 0.6f * std::clamp((metres - 15) / 45, 0.0f, 1.0f); }

void showGuide(rl::Renderer& arrow, rl::TextMesh* text, rl::Vec3 target) {
  const rl::Vec3 at = arrow.transform().position();
  if (text) text->setText(distanceText(at, target));
  arrow.setAlpha(guideAlpha(groundDistance(at, target)));
}

}  // namespace game
