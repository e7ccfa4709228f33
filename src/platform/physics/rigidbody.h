// A body moved by the physics simulation: its object's colliders (and those
// of its children without a body of their own) form one compound shape.
// Scene data: "Rigidbody" with fields mass, drag, angularDrag, useGravity,
// isKinematic, centerOfMass. Game code may add one at run time.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/reflect.h"
#include "platform/physics/physics_types.h"

namespace rl {

class Rigidbody final : public Component {
 public:
  // Lightest mass a body can have: a mass of 0 or less means "very light",
  // never "static".
  static constexpr float kMinMass = 0.01f;

  Vec3 velocity() const;
  void setVelocity(Vec3 v);
  Vec3 angularVelocity() const;  // radians per second, world space
  void setAngularVelocity(Vec3 w);

  float mass() const { return m_mass; }
  void setMass(float mass);
  // Linear damping: each fixed step the velocity loses drag x step of itself,
  // never reversing.
  float drag() const { return m_drag; }
  void setDrag(float drag);
  float angularDrag() const { return m_angularDrag; }
  void setAngularDrag(float drag);
  bool useGravity() const { return m_useGravity; }
  void setUseGravity(bool on);
  // A kinematic body is not moved by physics; it follows its transform.
  bool isKinematic() const { return m_kinematic; }
  void setKinematic(bool kinematic);
  // Centre of mass in the object's local space.
  Vec3 centerOfMass() const { return m_centerOfMass; }
  void setCenterOfMass(Vec3 local);

  void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
  void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  // World velocity of the body at a world point.
  Vec3 pointVelocity(Vec3 worldPoint) const;
  // Puts the body at rest; it wakes when touched or given velocity.
  void sleep();
  void wakeUp();
  bool isSleeping() const;

  static void reflect(ClassBuilder<Rigidbody>& c);

  void onEnable() override;
  void onDisable() override;
  ~Rigidbody() override;

 private:
  float m_mass = 1;
  float m_drag = 0;
  float m_angularDrag = 0.05f;
  bool m_useGravity = true;
  bool m_kinematic = false;
  Vec3 m_centerOfMass{0, 0, 0};
  // The motion kept while the body is out of the physics scene.
  Vec3 m_velocity{0, 0, 0};
  Vec3 m_angularVelocity{0, 0, 0};
};

}  // namespace rl
