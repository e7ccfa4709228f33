// A horizontal swipe slides this object along x between two limits, easing.
#pragma once

#include "platform/engine.h"

class SwipeScript : public rl::Component {
 public:
  rl::Ref<rl::GameObject> _target;
  float _min = 0;
  float _max = 0;
  rl::Vec3 _targetVal{0, 0, 0};

  void onEnable() override;
  void update() override;

  static void reflect(rl::ClassBuilder<SwipeScript>& c);
};
