/*
 * Implements the rigid body component on top of a Bullet body held by its actor. Setters store
 * their value in the component and then tell the world's scene, while forces and velocities go to
 * the Bullet body through dynamicBody. That helper syncs the scene first if the body is not built
 * yet, so a call made right after enabling still takes effect. While there is no simulated body,
 * forces are dropped and the stored velocities are used.
 */
#include "platform/physics/rigidbody.h"

#include <cmath>

#include "backends/physics/bt_convert.h"
#include "backends/physics/scene_access.h"

namespace rl {

using physics_detail::sceneOf;
using physics_detail::toBt;
using physics_detail::toVec;

namespace {

// The simulated body, built first if the component is new; nullptr while the
// body is kinematic or not in a physics scene.
btRigidBody* dynamicBody(physics_detail::Actor* actor, const Rigidbody& rb) {
  // A pending rebuild is carried out as well, so a force or velocity lands on the new Bullet body
  // and not on the one being replaced.
  if (actor && (!actor->object || actor->needsRebuild))
    if (auto* s = sceneOf(rb)) s->sync();
  if (!actor || actor->kinematic) return nullptr;
  return actor->rigid();
}

// Torque needed for the angular acceleration alpha: inertia times alpha, with inertia taken as the
// inverse of Bullet's inverse tensor. A tensor that cannot be inverted gives zero torque.
btVector3 inertiaTimes(const btRigidBody& b, const btVector3& alpha) {
  btMatrix3x3 inv = b.getInvInertiaTensorWorld();
  if (std::fabs(inv.determinant()) < 1e-12f) return btVector3(0, 0, 0);
  return inv.inverse() * alpha;
}

}  // namespace

void Rigidbody::reflect(ClassBuilder<Rigidbody>& c) {
  c.field("mass", &Rigidbody::m_mass)
      .field("drag", &Rigidbody::m_drag)
      .field("angularDrag", &Rigidbody::m_angularDrag)
      .field("useGravity", &Rigidbody::m_useGravity)
      .field("isKinematic", &Rigidbody::m_kinematic)
      .field("centerOfMass", &Rigidbody::m_centerOfMass);
}

void Rigidbody::onEnable() {
  // Reflected fields are set without passing through the setters, so their limits are applied
  // here, before the scene builds a body from them. The negated tests also catch NaN.
  if (!(m_mass >= kMinMass)) m_mass = kMinMass;
  if (!(m_drag >= 0)) m_drag = 0;
  if (!(m_angularDrag >= 0)) m_angularDrag = 0;
  if (auto* s = sceneOf(*this)) s->addBody(*this);
}

void Rigidbody::onDisable() {
  if (auto* s = sceneOf(*this)) s->removeBody(*this);
}

Rigidbody::~Rigidbody() {
  // A remaining actor means the scene still refers to this component and must let go of it before
  // the memory is freed.
  if (m_actor)
    if (auto* s = sceneOf(*this)) s->removeBody(*this);
}

Vec3 Rigidbody::velocity() const {
  if (btRigidBody* b = dynamicBody(m_actor, *this)) return toVec(b->getLinearVelocity());
  return m_velocity;
}

void Rigidbody::setVelocity(Vec3 v) {
  // Kept in the component too, since velocity() falls back to it while the body is kinematic or
  // has no scene.
  m_velocity = v;
  if (btRigidBody* b = dynamicBody(m_actor, *this)) {
    b->setLinearVelocity(toBt(v));
    if (v != Vec3(0, 0, 0)) b->activate(true);
  }
}

Vec3 Rigidbody::angularVelocity() const {
  if (btRigidBody* b = dynamicBody(m_actor, *this)) return toVec(b->getAngularVelocity());
  return m_angularVelocity;
}

void Rigidbody::setAngularVelocity(Vec3 w) {
  m_angularVelocity = w;
  if (btRigidBody* b = dynamicBody(m_actor, *this)) {
    b->setAngularVelocity(toBt(w));
    if (w != Vec3(0, 0, 0)) b->activate(true);
  }
}

void Rigidbody::setMass(float mass) {
  // 0, negative or not a number: the lightest body, still moving.
  const float m = mass >= kMinMass ? mass : kMinMass;
  // Compared after clamping, so setting 0 on a body already at kMinMass does not trigger another
  // bodyChanged.
  if (m == m_mass) return;
  m_mass = m;
  if (auto* s = sceneOf(*this)) s->bodyChanged(*this);
}

// NaN fails the comparison and becomes 0, just like a negative value.
void Rigidbody::setDrag(float drag) { m_drag = drag > 0 ? drag : 0; }
void Rigidbody::setAngularDrag(float drag) { m_angularDrag = drag > 0 ? drag : 0; }

void Rigidbody::setUseGravity(bool on) {
  if (on == m_useGravity) return;
  m_useGravity = on;
  // Gravity goes through bodySettingsChanged, whereas mass, kinematic state and centre of mass go
  // through bodyChanged.
  if (auto* s = sceneOf(*this)) s->bodySettingsChanged(*this);
}

void Rigidbody::setKinematic(bool kinematic) {
  if (kinematic == m_kinematic) return;
  m_kinematic = kinematic;
  if (auto* s = sceneOf(*this)) s->bodyChanged(*this);
}

void Rigidbody::setCenterOfMass(Vec3 local) {
  if (local == m_centerOfMass) return;
  m_centerOfMass = local;
  if (auto* s = sceneOf(*this)) s->bodyChanged(*this);
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
  btRigidBody* b = dynamicBody(m_actor, *this);
  if (!b) return;
  const btVector3 f = toBt(force);
  switch (mode) {
    case ForceMode::Force: b->applyCentralForce(f); break;
    // Dividing by the inverse mass multiplies by the mass, which cancels out in the resulting
    // motion. For VelocityChange at mass 4, a request of 2 becomes an impulse of 8 and the speed
    // changes by exactly 2.
    case ForceMode::Acceleration: b->applyCentralForce(f / b->getInvMass()); break;
    case ForceMode::Impulse: b->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: b->applyCentralImpulse(f / b->getInvMass()); break;
  }
  b->activate(true);
}

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  btRigidBody* b = dynamicBody(m_actor, *this);
  if (!b) return;
  btVector3 f = toBt(force);
  // Only the mass is cancelled here; how fast the body spins up still depends on its inertia and
  // on the offset.
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) f /= b->getInvMass();
  const btVector3 rel = toBt(worldPoint) - b->getCenterOfMassPosition();
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) b->applyForce(f, rel);
  else b->applyImpulse(f, rel);
  b->activate(true);
}

void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
  btRigidBody* b = dynamicBody(m_actor, *this);
  if (!b) return;
  btVector3 t = toBt(torque);
  // Converts an angular acceleration, or a change in angular velocity, to a torque or a torque
  // impulse before it is applied.
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) t = inertiaTimes(*b, t);
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) b->applyTorque(t);
  else b->applyTorqueImpulse(t);
  b->activate(true);
}

Vec3 Rigidbody::pointVelocity(Vec3 worldPoint) const {
  btRigidBody* b = dynamicBody(m_actor, *this);
  // Without a simulated body the spin is left out and each point gets the stored linear velocity.
  if (!b) return m_velocity;
  return toVec(b->getVelocityInLocalPoint(toBt(worldPoint) - b->getCenterOfMassPosition()));
}

void Rigidbody::sleep() {
  if (btRigidBody* b = dynamicBody(m_actor, *this)) {
    // Velocities are cleared first so that the body does not resume its old motion when it is
    // woken.
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    if (b->getActivationState() != DISABLE_DEACTIVATION) b->setActivationState(ISLAND_SLEEPING);
  }
}

void Rigidbody::wakeUp() {
  if (btRigidBody* b = dynamicBody(m_actor, *this)) b->activate(true);
}

bool Rigidbody::isSleeping() const {
  btRigidBody* b = dynamicBody(m_actor, *this);
  // False when there is no simulated body, so a kinematic body never counts as sleeping.
  return b && !b->isActive();
}

}  // namespace rl
