/*
 * Turns a line of points on the ground plane into steering and throttle, one call at a time. The
 * first call searches for the leg to join; after that the current leg only moves forward, so one
 * driver serves one trip and its calls must follow the vehicle in order. Each call advances the
 * leg if due, aims at a point further along the line and limits the speed by the sharp corners
 * ahead.
 */
#include "app/route_driver.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

constexpr float kCornerSpeed = 5.0f;   // m/s through a sharp corner
constexpr float kBraking = 3.0f;       // m/s² the driver counts on to slow down
constexpr float kSharpCorner = 25.0f;  // degrees
constexpr float kLookAhead = 80.0f;    // metres of route the driver reads for corners

// Zero degrees is along +z and 90 along +x, hence x as the first argument; the y of these flat
// vectors holds the world's z.
float headingOf(rl::Vec2 v) { return std::atan2(v.x, v.y) * rl::math::kRad2Deg; }

// Makes a difference of headings the shorter turn: from 170 to -170 is -340, which becomes 20.
float wrapped(float degrees) {
  while (degrees > 180) degrees -= 360;
  while (degrees < -180) degrees += 360;
  return degrees;
}

}  // namespace

RouteDriver::RouteDriver(std::vector<rl::Vec3> points) {
  for (const rl::Vec3& p : points) m_points.emplace_back(p.x, p.z);
}

// Projects `p` onto the leg and clamps to its ends; `along` receives the clamped metres from the
// leg's start. A leg of a millimetre or less counts as its start point, which avoids dividing by a
// zero length. The point after `leg` must exist.
float RouteDriver::distanceToLeg(size_t leg, rl::Vec2 p, float* along) const {
  const rl::Vec2 a = m_points[leg], b = m_points[leg + 1];
  const float length = glm::length(b - a);
  const float t = length > 1e-3f ? std::clamp(glm::dot(p - a, b - a) / length, 0.0f, length) : 0.0f;
  if (along) *along = t;
  return glm::length(p - (length > 1e-3f ? a + (b - a) * (t / length) : a));
}

// Carries what is left of the distance over to the next legs: with 4 m left on this leg and 10 m
// to go, the result lies 6 m into the next. Beyond the route's end it stays at the last point.
rl::Vec2 RouteDriver::pointAhead(size_t leg, float along, float distance) const {
  for (; leg + 1 < m_points.size(); ++leg, along = 0) {
    const rl::Vec2 a = m_points[leg], b = m_points[leg + 1];
    const float length = glm::length(b - a);
    if (along + distance <= length && length > 1e-3f) return a + (b - a) * ((along + distance) / length);
    distance -= std::max(0.0f, length - along);
  }
  return m_points.back();
}

// The highest speed now from which braking at kBraking still reaches kCornerSpeed at the corner:
// v² = 5² + 2·3·d, so a sharp corner 12 m ahead allows about 9.8 m/s. The strictest corner counts;
// with none in reach the result is infinite. The last point has no leg after it and so is no
// corner.
float RouteDriver::cornerSpeedAhead(size_t leg, float along) const {
  float speed = INFINITY;
  float ahead = glm::length(m_points[leg + 1] - m_points[leg]) - along;
  for (size_t corner = leg + 1; corner + 1 < m_points.size() && ahead < kLookAhead; ++corner) {
    const float in = headingOf(m_points[corner] - m_points[corner - 1]);
    const float out = headingOf(m_points[corner + 1] - m_points[corner]);
    if (std::fabs(wrapped(out - in)) > kSharpCorner)
      speed = std::min(speed, std::sqrt(kCornerSpeed * kCornerSpeed + 2 * kBraking * std::max(0.0f, ahead)));
    ahead += glm::length(m_points[corner + 1] - m_points[corner]);
  }
  return speed;
}

RouteDriver::Controls RouteDriver::drive(rl::Vec3 position, rl::Vec3 forward, rl::Vec3 velocity) {
  if (m_points.size() < 2) return {0, 0, true};
  const rl::Vec2 p(position.x, position.z);
  if (!m_started) {
    // Join the route at its nearest piece of line.
    for (size_t leg = 1; leg + 1 < m_points.size(); ++leg)
      if (distanceToLeg(leg, p, nullptr) < distanceToLeg(m_leg, p, nullptr)) m_leg = leg;
    m_started = true;
  }
  float along = 0;
  // Moves on when the vehicle is past the leg's end or at least as near to the next leg; one call
  // may pass several legs.
  while (m_leg + 2 < m_points.size()) {
    const float here = distanceToLeg(m_leg, p, &along);
    const bool pastEnd = along >= glm::length(m_points[m_leg + 1] - m_points[m_leg]);
    if (!pastEnd && distanceToLeg(m_leg + 1, p, nullptr) > here) break;
    ++m_leg;
  }
  // Measured again, because the loop may have left `along` belonging to the previous leg, or not
  // have run at all.
  distanceToLeg(m_leg, p, &along);
  const bool lastLeg = m_leg + 2 == m_points.size();
  // Arrived once past the last point: a finish there is driven through, not stopped short of.
  if (lastLeg && along >= glm::length(m_points.back() - m_points[m_leg]) - 0.01f) return {0, 0, true};

  const rl::Vec2 facing(forward.x, forward.z);
  const float speed = glm::length(facing) > 1e-3f ? glm::dot(rl::Vec2(velocity.x, velocity.z), glm::normalize(facing)) : 0;
  // Looks 5 m plus half a second of travel ahead: 10 m at 10 m/s, and never under 6 m, even when
  // rolling backwards.
  const rl::Vec2 target = pointAhead(m_leg, along, std::clamp(5 + 0.5f * speed, 6.0f, 16.0f));
  const float off = wrapped(headingOf(target - p) - headingOf(facing));
  Controls c;
  c.steering = std::clamp(off / 25.0f, -1.0f, 1.0f);
  const float allowed = cornerSpeedAhead(m_leg, along);
  // The 1 m/s band of coasting keeps the controls from flipping between full throttle and full
  // brake around the allowed speed.
  c.throttle = speed > allowed + 1 ? -1.0f : speed > allowed ? 0.0f : 1.0f;
  if (std::fabs(off) > 45) c.throttle = std::min(c.throttle, 0.4f);
  return c;
}

}  // namespace app
