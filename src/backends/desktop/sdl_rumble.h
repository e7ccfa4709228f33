// The desktop's vibration: a pulse rumbles every open gamepad (both motors,
// the low one at the pulse's strength, the high one at half of it). A pad
// without motors, or no pad, feels nothing.
#pragma once

#include "engine/haptics/haptics_service.h"

namespace rl {

class SdlRumble final : public HapticsOutput {
 public:
  void pulse(float strength, float seconds) override;
};

}  // namespace rl
