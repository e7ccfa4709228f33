#include "controls/swipe_follow.h"

#include "platform/input.h"

using namespace rl;

namespace controls {

namespace {
// Share of the remaining distance covered per second of easing.
constexpr float kEaseRate = 4;
}  // namespace

void swipeFollow(Transform& moved, Vec3& target, int coordinate, float gain, float lo, float hi) {
  const float dt = Time::deltaTime();
  for (const Touch& t : Input::touches())
    if (t.phase == TouchPhase::Moved) target[coordinate] += t.deltaPosition[coordinate] * dt * gain;
  target[coordinate] = math::clamp(target[coordinate], lo, hi);
  moved.setPosition(math::lerp(moved.position(), target, dt * kEaseRate));
}

}  // namespace controls
