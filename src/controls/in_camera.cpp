/*
 * Eases the camera towards a point behind the target, found on a yaw damped from the camera's own
 * towards the target's. Only the position is written, never the rotation.
 */
#include "controls/in_camera.h"

#include "state/static_variables.h"

using namespace rl;

namespace {
// With smooth 0.5 and a 0.02 s frame, 0.5 * 0.02 * 5 covers 0.05 of the remaining way.
constexpr float kEaseGain = 5;
}  // namespace

void InCamera::update() {
  if (!target) return;
  const float dt = Time::deltaTime();
  const float a = transform().eulerAngles().y;
  const float b = target->eulerAngles().y;
  const float c = math::smoothDampAngle(a, b, yVelocity, smooth, dt);
  const Vec3 p = target->position() + math::euler(0, c, 0) * Vec3(0, 0, -distance);
  // The camera only glides once the showcase has started.
  if (StaticVariables::sv_cameraInPosi) transform().setPosition(math::lerp(transform().position(), p, smooth * dt * kEaseGain));
}

void InCamera::reflect(ClassBuilder<InCamera>& c) {
  c.field("target", &InCamera::target)
      .field("smooth", &InCamera::smooth)
      .field("distance", &InCamera::distance)
      .field("yVelocity", &InCamera::yVelocity);
}
