/*
 * Rebuilds the velocity from the sideways input only on the ground, so a jump keeps its take-off
 * direction in the air, then moves the controller once per frame.
 */
#include "controls/character_movement.h"

#include "platform/physics.h"

using namespace rl;

void CharacterMovement::update() {
  auto* controller = getComponent<CharacterController>();
  if (!controller) return;
  const float dt = Time::deltaTime();
  if (controller->isGrounded()) {
    moveDirection = transform().transformDirection(Vec3(horizontal, 0, 0)) * speed;
    if (jump) {
      // Must follow the assignment above, which overwrites y as well.
      moveDirection.y = jumpSpeed;
      jump = false;
    }
  }
  // Gravity pulls also on the ground, so the character keeps touching it.
  moveDirection.y -= gravity * dt;
  // Velocity times frame time gives the step for this frame.
  controller->move(moveDirection * dt);
}

void CharacterMovement::reflect(ClassBuilder<CharacterMovement>& c) {
  c.field("speed", &CharacterMovement::speed)
      .field("jumpSpeed", &CharacterMovement::jumpSpeed)
      .field("gravity", &CharacterMovement::gravity)
      .field("moveDirection", &CharacterMovement::moveDirection);
}
