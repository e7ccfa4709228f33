// The browser's vibration: a pulse vibrates the phone where the page may
// (navigator.vibrate; desktop browsers and some phones have none and feel
// nothing).
#pragma once

#include "engine/haptics/haptics_service.h"

namespace rl {

class WebVibration final : public HapticsOutput {
 public:
  void pulse(float strength, float seconds) override;
};

}  // namespace rl
