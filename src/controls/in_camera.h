// A follow camera that glides to a point behind its target, turning with the
// target's heading; the menu's showcase camera switches it on and off.
#pragma once

#include "platform/engine.h"

class InCamera : public rl::Component {
 public:
  rl::Ref<rl::Transform> target;
  float smooth = 3;      // heading smoothing time (s) and position easing gain
  float distance = 5;    // world units behind the target
  float yVelocity = 2;   // running rate of turn of the heading smoothing, deg/s

  void update() override;

  static void reflect(rl::ClassBuilder<InCamera>& c);
};
