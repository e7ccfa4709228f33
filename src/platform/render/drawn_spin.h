// Turns the drawing of its object's mesh about an axis of the mesh at a steady
// rate of game time, leaving the transform where it is: a traffic vehicle's
// wheels spin on screen without moving (and renewing the matrices of) the
// hierarchy every frame, and only what is drawn pays for the turn.
// Scene fields: "axis" (in the mesh's own space, default x), "degreesPerSecond".
#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/reflect.h"

namespace rl {

class DrawnSpin final : public Component {
 public:
  DrawnSpin() { ++s_changes; }
  ~DrawnSpin() override { ++s_changes; }
  Vec3 axis{1, 0, 0};
  float degreesPerSecond = 200;

  // The turn at that game time, in degrees within one revolution.
  float degreesAt(double gameSeconds) const;

  static void reflect(ClassBuilder<DrawnSpin>& c) {
    c.field("axis", &DrawnSpin::axis).field("degreesPerSecond", &DrawnSpin::degreesPerSecond);
  }
  // Counts spins made and destroyed: the draw gather looks for them again only when this moved.
  static uint64_t changes() { return s_changes; }

 private:
  static inline uint64_t s_changes = 0;
};

}  // namespace rl
