/*
 * Keeps a body's settings and velocities in the component and passes changes on to the physics
 * backend when the world has one. onEnable() hands the stored motion to the backend and
 * onDisable() takes it back, so a body keeps its velocity across a disable. In between, the
 * getters ask the backend first and use the members only when it has no answer.
 */
#include "platform/physics/rigidbody.h"

#include "engine/physics/physics_backend.h"

namespace rl {

void Rigidbody::reflect(ClassBuilder<Rigidbody>& c) {
  c.field("mass", &Rigidbody::m_mass)
      .field("drag", &Rigidbody::m_drag)
      .field("angularDrag", &Rigidbody::m_angularDrag)
      .field("useGravity", &Rigidbody::m_useGravity)
      .field("isKinematic", &Rigidbody::m_kinematic)
      .field("centerOfMass", &Rigidbody::m_centerOfMass);
}

void Rigidbody::onEnable() {
  // The negated comparison also catches NaN, for which `m_mass < kMinMass` would be false.
  // Reflected fields are bound straight to the members, past the setters, so the limits are
  // applied here before the backend gets the body.
  if (!(m_mass >= kMinMass)) m_mass = kMinMass;
  if (!(m_drag >= 0)) m_drag = 0;
  if (!(m_angularDrag >= 0)) m_angularDrag = 0;
  if (auto* p = PhysicsBackend::of(*this)) p->addBody(*this, {m_velocity, m_angularVelocity});
}

void Rigidbody::onDisable() {
  if (auto* p = PhysicsBackend::of(*this)) {
    const BodyMotion left = p->removeBody(*this);
    m_velocity = left.velocity;
    m_angularVelocity = left.angularVelocity;
  }
}

Rigidbody::~Rigidbody() {
  // The backend keeps its own records of components, and they must not outlive this object.
  if (auto* p = PhysicsBackend::of(*this)) p->forget(*this);
}

Vec3 Rigidbody::velocity() const {
  if (auto* p = PhysicsBackend::of(*this))
    if (std::optional<BodyMotion> m = p->motion(*this)) return m->velocity;
  return m_velocity;
}

void Rigidbody::setVelocity(Vec3 v) {
  // Stored as well as forwarded, so a velocity set while the body is out of the scene is the one
  // it starts with when enabled.
  m_velocity = v;
  if (auto* p = PhysicsBackend::of(*this)) p->setVelocity(*this, v);
}

Vec3 Rigidbody::angularVelocity() const {
  if (auto* p = PhysicsBackend::of(*this))
    if (std::optional<BodyMotion> m = p->motion(*this)) return m->angularVelocity;
  return m_angularVelocity;
}

void Rigidbody::setAngularVelocity(Vec3 w) {
  m_angularVelocity = w;
  if (auto* p = PhysicsBackend::of(*this)) p->setAngularVelocity(*this, w);
}

void Rigidbody::setMass(float mass) {
  // 0, negative or not a number: the lightest body, still moving.
  const float m = mass >= kMinMass ? mass : kMinMass;
  // Compared after the limit is applied: a second setMass(0) finds kMinMass already stored and
  // asks for no rebuild.
  if (m == m_mass) return;
  m_mass = m;
  if (auto* p = PhysicsBackend::of(*this)) p->bodyChanged(*this);
}

// NaN fails the comparison too and becomes 0.
void Rigidbody::setDrag(float drag) { m_drag = drag > 0 ? drag : 0; }
void Rigidbody::setAngularDrag(float drag) { m_angularDrag = drag > 0 ? drag : 0; }

void Rigidbody::setUseGravity(bool on) {
  if (on == m_useGravity) return;
  m_useGravity = on;
  // Gravity needs no rebuild, unlike mass, kinematic and centre of mass, which go through
  // bodyChanged().
  if (auto* p = PhysicsBackend::of(*this)) p->bodySettingsChanged(*this);
}

void Rigidbody::setKinematic(bool kinematic) {
  if (kinematic == m_kinematic) return;
  m_kinematic = kinematic;
  if (auto* p = PhysicsBackend::of(*this)) p->bodyChanged(*this);
}

void Rigidbody::setCenterOfMass(Vec3 local) {
  if (local == m_centerOfMass) return;
  m_centerOfMass = local;
  if (auto* p = PhysicsBackend::of(*this)) p->bodyChanged(*this);
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
  // Without a backend the force is dropped, not kept for later.
  if (auto* p = PhysicsBackend::of(*this)) p->addForce(*this, force, mode);
}

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  if (auto* p = PhysicsBackend::of(*this)) p->addForceAtPosition(*this, force, worldPoint, mode);
}

void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
  if (auto* p = PhysicsBackend::of(*this)) p->addTorque(*this, torque, mode);
}

Vec3 Rigidbody::pointVelocity(Vec3 worldPoint) const {
  if (auto* p = PhysicsBackend::of(*this))
    if (std::optional<Vec3> v = p->pointVelocity(*this, worldPoint)) return *v;
  // The fallback is the stored linear velocity alone, without what the spin adds at that point.
  return m_velocity;
}

void Rigidbody::sleep() {
  if (auto* p = PhysicsBackend::of(*this)) p->sleep(*this);
}

void Rigidbody::wakeUp() {
  if (auto* p = PhysicsBackend::of(*this)) p->wakeUp(*this);
}

bool Rigidbody::isSleeping() const {
  auto* p = PhysicsBackend::of(*this);
  return p && p->isSleeping(*this);
}

}  // namespace rl
