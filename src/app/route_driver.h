// Drives along a route the way a careful player would: steers for a point a
// little ahead on the route's line (so it keeps to the middle of narrow
// pieces), brakes before sharp corners and goes full throttle elsewhere.
// Only the ground plan counts; heights are ignored.
#pragma once

#include <vector>

#include "platform/engine/math.h"

namespace app {

class RouteDriver {
 public:
  struct Controls {
    float steering = 0;  // -1 full left .. 1 full right
    float throttle = 0;  // -1 full brake .. 1 full throttle
    bool arrived = false;
  };
  // `points` are the route's corners in order; the vehicle may start anywhere along it.
  explicit RouteDriver(std::vector<rl::Vec3> points);
  // The controls for a vehicle at `position` facing `forward`, moving at `velocity`.
  Controls drive(rl::Vec3 position, rl::Vec3 forward, rl::Vec3 velocity);

 private:
  float distanceToLeg(size_t leg, rl::Vec2 p, float* along) const;
  rl::Vec2 pointAhead(size_t leg, float along, float distance) const;
  float cornerSpeedAhead(size_t leg, float along) const;

  std::vector<rl::Vec2> m_points;
  size_t m_leg = 0;  // the piece of line between point m_leg and the next
  bool m_started = false;
};

}  // namespace app
