// A gate of a timed checkpoint level: aims the guide arrow at itself when shown;
// passed by the vehicle body, it counts toward the level and shows the next gate.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/physics.h"

class CheckPointDetector : public rl::Component {
 public:
  std::string chckpntName;
  int chckpntNumber = 0;

  void onEnable() override;
  void onTriggerEnter(rl::Collider& other) override;

  static void reflect(rl::ClassBuilder<CheckPointDetector>& c);
};
