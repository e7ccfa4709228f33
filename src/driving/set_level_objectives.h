// The objectives of a checkpoint level object: when shown, it hands its gate count,
// time limit and start marker to the driving-scene manager.
#pragma once

#include "platform/engine.h"

class SetLevelObjectives : public rl::Component {
 public:
  float mf_thisLevelPoints = 0;
  bool mb_timer = false;
  float mf_setTime = 0;
  rl::Ref<rl::Transform> mt_startPosi;

  void StartCheckPoint();

  void onEnable() override;

  static void reflect(rl::ClassBuilder<SetLevelObjectives>& c);
};
