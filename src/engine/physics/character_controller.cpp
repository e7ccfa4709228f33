/*
 * Passes a motion to the physics backend and keeps the grounded flag and velocity from the step it
 * returns.
 */
#include "platform/physics/character_controller.h"

#include <cmath>

#include "engine/physics/physics_backend.h"
#include "platform/engine/time.h"

namespace rl {

void CharacterController::reflect(ClassBuilder<CharacterController>& c) {
  c.field("center", static_cast<Vec3 CharacterController::*>(&CharacterController::m_center))
      .field("height", &CharacterController::m_height)
      .field("radius", &CharacterController::m_radius)
      .field("slopeLimit", &CharacterController::m_slopeLimit)
      .field("skinWidth", &CharacterController::m_skinWidth);
}

void CharacterController::move(Vec3 motion) {
  Transform& t = transform();
  const Vec3 start = t.position();
  PhysicsBackend* p = PhysicsBackend::of(*this);
  const std::optional<CharacterStep> step = p ? p->moveCharacter(*this, motion) : std::nullopt;
  // No backend or no step: the grounded flag and velocity keep their earlier values, and a motion
  // whose sum is NaN or infinite is dropped.
  if (!step) {
    // Outside the physics scene the capsule goes where it is sent.
    if (std::isfinite(motion.x + motion.y + motion.z)) t.setPosition(start + motion);
    return;
  }
  m_grounded = step->grounded;
  const float dt = Time::deltaTime();
  // Measured from the position reached, not the motion asked for; zero when no time passes.
  m_lastVelocity = dt > 0 ? (step->position - start) / dt : Vec3(0, 0, 0);
}

}  // namespace rl
