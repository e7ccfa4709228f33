/*
 * Slides its own object along one axis through the shared swipeFollow step; the axis, the limits
 * and the gain come from fields.
 */
#include "controls/swipe_scriptnew.h"

#include "controls/swipe_follow.h"

using namespace rl;

void SwipeScriptnew::start() {
  // This is the component's own field, not the StaticVariables::forMobile that SwipeScript sets.
  forMobile = true;
  _target = &gameObject();
  // The other two coordinates keep their starting values.
  _targetVal = transform().position();
  // The slider starts at its upper limit.
  _targetVal[coordinate()] = _max;
}

void SwipeScriptnew::update() {
  if (!_target) return;
  controls::swipeFollow(_target->transform(), _targetVal, coordinate(), kk_speed, _min, _max);
}

void SwipeScriptnew::reflect(ClassBuilder<SwipeScriptnew>& c) {
  c.field("_target", &SwipeScriptnew::_target)
      .field("_min", &SwipeScriptnew::_min)
      .field("_max", &SwipeScriptnew::_max)
      .field("_targetVal", &SwipeScriptnew::_targetVal)
      .field("kk_speed", &SwipeScriptnew::kk_speed)
      .field("forMobile", &SwipeScriptnew::forMobile)
      .field("horizontal", &SwipeScriptnew::horizontal);
}
