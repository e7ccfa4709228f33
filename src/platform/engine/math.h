// Vector, rotation and colour types of the game world, and the exact helpers
// the behaviours rely on. y is up, forward is +z, right is +x; angles in degrees.
#pragma once

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace rl {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

// A rectangle by its minimum corner and size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

namespace math {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

inline Vec3 up() { return {0, 1, 0}; }
inline Vec3 forward() { return {0, 0, 1}; }
inline Vec3 right() { return {1, 0, 0}; }
inline Quat identity() { return Quat(1, 0, 0, 0); }

inline float clamp01(float t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }
inline float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * clamp01(t); }
// Floating-point remainder keeping the sign of the dividend.
inline float fmod(float a, float b) { return std::fmod(a, b); }
// Wraps t into [0, length).
inline float repeat(float t, float length) { return clamp(t - std::floor(t / length) * length, 0.0f, length); }
inline float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
// Shortest signed difference between two angles in degrees, in (-180, 180].
float deltaAngle(float current, float target);
// Critically damped smoothing toward target; velocity is carried between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = INFINITY);

// Rotation from Euler angles in degrees: about z, then x, then y.
Quat euler(Vec3 degrees);
inline Quat euler(float x, float y, float z) { return euler(Vec3(x, y, z)); }
// Euler angles in degrees, each in [0, 360).
Vec3 eulerAngles(Quat q);
Quat angleAxis(float degrees, Vec3 axis);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
// A zero forward gives the identity.
Quat lookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));
// Spherical interpolation; t clamped to 0..1.
Quat slerp(Quat a, Quat b, float t);
// Unsigned angle between two vectors in degrees (0 when either is zero).
float angle(Vec3 a, Vec3 b);
float angle(Quat a, Quat b);
inline float magnitude(Vec3 v) { return glm::length(v); }
inline float distance(Vec3 a, Vec3 b) { return glm::length(a - b); }
Vec3 normalized(Vec3 v);

}  // namespace math
}  // namespace rl
