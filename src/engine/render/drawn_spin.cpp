#include "platform/render/drawn_spin.h"

#include <cmath>

namespace rl {

float DrawnSpin::degreesAt(double gameSeconds) const {
  // In double: hours of play must not coarsen the turn a frame.
  return static_cast<float>(std::fmod(static_cast<double>(degreesPerSecond) * gameSeconds, 360.0));
}

}  // namespace rl
