// How a guide arrow shows its target: the distance beside it, and the arrow
// fading as the target comes near, so the gate or board it points at shows
// through it rather than behind it.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/render.h"

namespace game {

// The distance between two points along the ground: whole metres below a
// kilometre, "1.2 km" above.
std::string distanceText(rl::Vec3 from, rl::Vec3 to);

// The arrow's alpha at `metres` from its target: 0.9 from 60 m on, down to 0.3 at 15 m and nearer.
float guideAlpha(float metres);

// Writes the distance from the arrow to `target` on `text` (when set) and fades the arrow by it.
void showGuide(rl::Renderer& arrow, rl::TextMesh* text, rl::Vec3 target);

}  // namespace game
