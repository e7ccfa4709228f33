// A short vibration the player feels: the phone's vibration in the browser,
// the gamepad's rumble on the desktop, nothing where neither exists.
#pragma once

namespace rl {

struct Haptics {
  // strength 0..1, for `seconds` (at most one second).
  static void pulse(float strength, float seconds);
};

}  // namespace rl
