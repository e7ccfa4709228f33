// A capsule moved by game code rather than by forces: move() slides it along
// the colliders in its way, and grounded tells whether the last move ended on
// walkable ground. Triggers see it like any collider. Scene data:
// "CharacterController" with height, radius, center, slopeLimit (degrees),
// skinWidth.
#pragma once

#include "platform/physics/collider.h"

namespace rl {

class CharacterController final : public Collider {
 public:
  // Moves by `motion` (world units), sliding along what it hits.
  void move(Vec3 motion);
  bool isGrounded() const { return m_grounded; }
  // Velocity of the last move (motion divided by the frame time).
  Vec3 velocity() const { return m_lastVelocity; }
  float height() const { return m_height; }
  float radius() const { return m_radius; }
  // Steepest walkable ground (degrees), and the gap kept to what it touches.
  float slopeLimit() const { return m_slopeLimit; }
  float skinWidth() const { return m_skinWidth; }
  static void reflect(ClassBuilder<CharacterController>& c);

 private:
  float m_height = 2;
  float m_radius = 0.5f;
  float m_slopeLimit = 45;
  float m_skinWidth = 0.02f;
  bool m_grounded = false;
  Vec3 m_lastVelocity{0, 0, 0};
};

}  // namespace rl
