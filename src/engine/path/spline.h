// A curve through a list of points, measured by length: the smooth curve
// (Catmull-Rom) or the straight lines through them, open or closed into a
// ring. Used by path tweens and the path mover to place an object at a
// distance along a waypoint path.
#pragma once

#include <vector>

#include "platform/engine/math.h"

namespace rl {

class Spline {
 public:
  // `points` needs at least one point; repeated neighbours count once.
  Spline(std::vector<Vec3> points, bool curved, bool closed);

  float length() const { return m_lengths.back(); }
  // The point at a distance from the start, clamped to 0..length.
  Vec3 pointAt(float distance) const;
  // Unit direction of travel there; zero on a path without length.
  Vec3 directionAt(float distance) const;

 private:
  size_t segmentAt(float distance) const;

  std::vector<Vec3> m_samples;    // points along the curve
  std::vector<float> m_lengths;   // distance from the start to each sample
};

}  // namespace rl
