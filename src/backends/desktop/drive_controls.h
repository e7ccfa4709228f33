// Driving from the keyboard and a gamepad: arrows and WASD, the left stick
// and the triggers move the virtual axes "Horizontal" and "Vertical"; the
// space bar and the gamepad's A button hold a finger on the on-screen hand
// brake, and throttle and brake hold the on-screen pedals, so the game sees
// the same touches a player's fingers would make; where the on-screen wheel
// steers, steering turns it with a finger of its own. Scene data marks those
// controls (KeyboardControl). Runs at the start of every frame, after the
// input service.
#pragma once

#include <string>

#include "engine/input/gamepad_state.h"
#include "backends/desktop/wheel_hand.h"
#include "engine/world.h"
#include "platform/engine/math.h"

namespace rl {

class DriveControls final : public Service {
 public:
  // The on-screen controls held, by the kind scene data marks them with.
  static constexpr const char* kHandBrake = "handBrake";
  static constexpr const char* kAccelerator = "accelerator";
  static constexpr const char* kBrakePedal = "brakePedal";

  DriveControls(World& world, const GamepadState* gamepad) : m_world(world), m_pad(gamepad), m_wheel(world, 93) {}
  void beginFrame() override;

 private:
  struct Hold {
    const char* control;
    int finger;
    bool down = false;
    Vec2 at{0, 0};
  };
  void hold(Hold& h, bool want);
  void drive(const char* axis, float target, float& value, bool& writing, float dt);

  World& m_world;
  const GamepadState* m_pad;
  float m_h = 0, m_v = 0;
  bool m_writingH = false, m_writingV = false;
  // Finger ids far above any real finger.
  Hold m_handBrake{kHandBrake, 90};
  Hold m_gas{kAccelerator, 91};
  Hold m_brake{kBrakePedal, 92};
  WheelHand m_wheel;
};

}  // namespace rl
