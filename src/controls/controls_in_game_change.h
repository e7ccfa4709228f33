// Switches multi-touch input on, so pedals and steering work together.
#pragma once

#include "platform/engine.h"

class ControlsInGameChange : public rl::Component {
 public:
  void start() override;
};
