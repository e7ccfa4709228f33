// The step the swipe sliders share: moved fingers push one coordinate of the
// target, the target stays within its limits and the object eases towards it.
#pragma once

#include "platform/engine.h"

namespace controls {

// coordinate: 0 for x, 1 for y. gain: target units per pixel-second of swipe.
void swipeFollow(rl::Transform& moved, rl::Vec3& target, int coordinate, float gain, float lo, float hi);

}  // namespace controls
