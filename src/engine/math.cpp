/*
 * Angle, smoothing and quaternion helpers that take and return degrees and work in radians inside.
 * The smoothing functions keep no state: the caller owns the velocity and passes it back on each
 * call. Inputs to acos and asin are clamped, because rounding just past 1 would give NaN.
 */
#include "platform/engine/math.h"

#include <algorithm>

namespace rl::math {

// The shortest signed turn, above -180 and up to 180: from 350 to 10 gives 20, and from 10 to 350
// the wrapped 340 becomes -20.
float deltaAngle(float current, float target) {
  float d = repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

// Follows the target like a critically damped spring; the polynomial below stands in for e^-x, so
// large time steps stay stable.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  const float originalTo = target;
  const float maxChange = maxSpeed * smoothTime;
  // Limiting the distance still to go limits the speed; the target is then moved to match, and the
  // real one stays in originalTo for the overshoot test.
  change = clamp(change, -maxChange, maxChange);
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // Never overshoot the target.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0.0f;
  }
  return output;
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed) {
  // Restates the target as the nearest equivalent angle, so 350 towards 10 aims at 370. The result
  // is not wrapped back.
  target = current + deltaAngle(current, target);
  return smoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Quat angleAxis(float degrees, Vec3 axis) {
  Vec3 n = normalized(axis);
  float half = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(half);
  return Quat(std::cos(half), n.x * s, n.y * s, n.z * s);
}

Quat euler(Vec3 d) {
  // z first, then x, then y: q = qy * qx * qz
  return angleAxis(d.y, up()) * angleAxis(d.x, right()) * angleAxis(d.z, forward());
}

static float wrap360(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  // A tiny negative angle plus 360 rounds to exactly 360 in float, which has to become 0.
  if (a >= 360.0f) a -= 360.0f;
  return a;
}

Vec3 eulerAngles(Quat q) {
  q = glm::normalize(q);
  const float x = q.x, y = q.y, z = q.z, w = q.w;
  // Rotation matrix entries of q (column vectors) for the z-x-y decomposition.
  const float m12 = 2 * (y * z - w * x);  // row 1, col 2
  const float sx = clamp(-m12, -1.0f, 1.0f);
  float ax = std::asin(sx);
  float ay, az;
  // Near a pitch of 90 degrees y and z turn about the same axis, and both atan2 calls would get
  // arguments close to zero.
  if (std::fabs(sx) < 0.9999f) {
    ay = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
    az = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
  } else {
    // Gimbal lock: put all of the remaining turn into y.
    ay = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
    az = 0;
  }
  return {wrap360(ax * kRad2Deg), wrap360(ay * kRad2Deg), wrap360(az * kRad2Deg)};
}

Vec3 normalized(Vec3 v) {
  float len = glm::length(v);
  return len > 1e-5f ? v / len : Vec3(0);
}

Quat lookRotation(Vec3 fwd, Vec3 upv) {
  Vec3 z = normalized(fwd);
  if (glm::length(z) < 0.5f) return identity();
  Vec3 x = glm::cross(upv, z);
  if (glm::length(x) < 1e-6f) x = Vec3(1, 0, 0);  // looking along up: any right will do
  x = normalized(x);
  Vec3 y = normalized(glm::cross(z, x));
  // Recomputed because the fallback right axis need not be perpendicular to z, and quat_cast needs
  // a pure rotation matrix.
  x = glm::cross(y, z);
  glm::mat3 m(x, y, z);
  return glm::normalize(glm::quat_cast(m));
}

Quat slerp(Quat a, Quat b, float t) {
  t = clamp01(t);
  float d = glm::dot(a, b);
  // q and -q are the same rotation; flipping one takes the shorter way round.
  if (d < 0) {
    b = -b;
    d = -d;
  }
  // For nearly equal rotations sin(theta) is close to zero, so blend linearly instead of dividing
  // by it.
  if (d > 0.9995f) return glm::normalize(Quat(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t,
                                               a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t));
  float theta = std::acos(d);
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return Quat(a.w * wa + b.w * wb, a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb);
}

float angle(Vec3 a, Vec3 b) {
  float den = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (den < 1e-15f) return 0;
  return std::acos(clamp(glm::dot(a, b) / den, -1.0f, 1.0f)) * kRad2Deg;
}

float angle(Quat a, Quat b) {
  // The dot product is the cosine of half the angle, hence the doubling below; its sign is dropped
  // because q and -q are equal rotations.
  float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

}  // namespace rl::math
