// A swipe slides this object along x or y between two limits, easing, with
// an adjustable swipe gain.
#pragma once

#include "platform/engine.h"

class SwipeScriptnew : public rl::Component {
 public:
  rl::Ref<rl::GameObject> _target;
  float _min = 0;
  float _max = 0;
  rl::Vec3 _targetVal{0, 0, 0};
  float kk_speed = 2;
  bool forMobile = false;
  bool horizontal = false;  // along x when true, along y when false

  void start() override;
  void update() override;

  static void reflect(rl::ClassBuilder<SwipeScriptnew>& c);

 private:
  int coordinate() const { return horizontal ? 0 : 1; }
};
