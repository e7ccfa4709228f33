// What the first gamepad does at the moment, as plain values: filled by the
// window's backend (SDL events, the browser's gamepads), read by the drive controls.
#pragma once

namespace rl {

struct GamepadState {
  bool connected = false;
  float stickX = 0, stickY = 0;  // -1..1, y up
  float throttle = 0, brake = 0; // right and left trigger, 0..1
  bool handBrake = false;
};

}  // namespace rl
