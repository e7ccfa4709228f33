/*
 * Slides its own object along x through the shared swipeFollow step, jumping its goal to _min
 * whenever it is enabled.
 */
#include "controls/swipe_script.h"

#include "controls/swipe_follow.h"
#include "state/static_variables.h"

using namespace rl;

namespace {
constexpr float kSwipeGain = 5;
}  // namespace

void SwipeScript::onEnable() {
  // Replaces a _target set elsewhere: the object moved is this one.
  _target = &gameObject();
  // y and z stay as found, so the easing moves x.
  const Vec3 p = transform().position();
  // The slider starts at its lower limit.
  _targetVal = Vec3(_min, p.y, p.z);
  StaticVariables::forMobile = true;
}

void SwipeScript::update() {
  if (!_target) return;
  controls::swipeFollow(_target->transform(), _targetVal, 0, kSwipeGain, _min, _max);
}

void SwipeScript::reflect(ClassBuilder<SwipeScript>& c) {
  c.field("_target", &SwipeScript::_target)
      .field("_min", &SwipeScript::_min)
      .field("_max", &SwipeScript::_max)
      .field("_targetVal", &SwipeScript::_targetVal);
}
