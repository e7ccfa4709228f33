// Turns the on-screen steering wheel from the keyboard or a gamepad: a finger
// of its own grabs the wheel at the top and slides round the rim to the
// wanted turn, and lets go when the keys do, so the wheel springs back as it
// does for a player's finger. The wheel is found among the last frame's
// immediate-mode draws by the picture its KeyboardControl names.
#pragma once

#include "engine/world.h"
#include "platform/engine/math.h"

namespace rl {

class WheelHand {
 public:
  // The kind of KeyboardControl that marks the wheel and names its picture.
  static constexpr const char* kWheelControl = "steeringWheel";
  static constexpr float kMaxTurn = 100;       // degrees round the rim at a full turn
  static constexpr float kTurnSpeed = 400;     // degrees a second
  static constexpr float kRimFraction = 0.4f;  // of the wheel's width, from its centre

  WheelHand(World& world, int finger) : m_world(world), m_finger(finger) {}

  // target: -1 full left .. 1 full right; 0 lets go.
  void steer(float target, float dt);

 private:
  bool findWheel(Vec2& centre, float& radius) const;
  Vec2 onRim() const;

  World& m_world;
  int m_finger;
  bool m_down = false;
  float m_turn = 0;  // degrees clockwise from the top
  Vec2 m_centre{0, 0};
  float m_radius = 0;
};

}  // namespace rl
