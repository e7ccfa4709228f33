// A wheel of a prop vehicle that spins steadily about its own right axis.
#pragma once

#include "platform/engine.h"

class WheelRotation : public rl::Component {
 public:
  static constexpr float kDegreesPerSecond = 200;

  void update() override;
};
