// Moves a character controller sideways from outside input and lets it jump
// and fall under gravity.
#pragma once

#include "platform/engine.h"

class CharacterMovement : public rl::Component {
 public:
  static inline float horizontal = 0;  // sideways input, -1 to 1
  static inline bool jump = false;     // a jump request, consumed on the ground
  float speed = 1;
  float jumpSpeed = 8;
  float gravity = 20;
  rl::Vec3 moveDirection{0, 0, 0};

  void update() override;

  static void reflect(rl::ClassBuilder<CharacterMovement>& c);
};
