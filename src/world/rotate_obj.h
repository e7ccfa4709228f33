// A prop that turns steadily about its own up axis.
#pragma once

#include "platform/engine.h"

class RotateObj : public rl::Component {
 public:
  static constexpr float kDegreesPerSecond = 80;

  void update() override;
};
