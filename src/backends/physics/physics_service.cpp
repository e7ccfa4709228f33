/*
 * Forwards the physics backend interface to one Scene that each service owns, and does the force,
 * velocity and ray arithmetic itself. Calls on a component first look it up in the scene: actorOf
 * gives its record, and dynamicBody gives the Bullet body or null. Without a Bullet body, forces
 * do nothing, while velocities are kept in and read from the record's stored motion. Where the
 * return type is optional, an empty result means the scene has no entry for the component, so the
 * caller can tell that apart from a zero or null answer.
 */
#include "backends/physics/physics_service.h"

#include <cmath>

#include "backends/physics/bt_convert.h"
#include "backends/physics/physics_scene.h"

namespace rl {

using physics_detail::ActorKind;
using physics_detail::toBt;
using physics_detail::toVec;

namespace {

// Turns an angular acceleration into the torque that causes it, by inverting Bullet's world-space
// inverse inertia tensor. With an inverse tensor of 0.5 on the diagonal, the inertia is 2, so
// alpha (0, 3, 0) gives torque (0, 6, 0). An all-zero inverse tensor, as on a body that cannot
// rotate, has no inverse, so the determinant check returns zero torque.
btVector3 inertiaTimes(const btRigidBody& b, const btVector3& alpha) {
  btMatrix3x3 inv = b.getInvInertiaTensorWorld();
  if (std::fabs(inv.determinant()) < 1e-12f) return btVector3(0, 0, 0);
  return inv.inverse() * alpha;
}

// The service is added under the PhysicsBackend type, so lookups must ask for the interface and
// not for PhysicsService.
void addPhysicsService(World& world) { world.addService<PhysicsBackend>(std::make_unique<PhysicsService>(world)); }

}  // namespace

void installBulletPhysics() { addBackendService(addPhysicsService); }

PhysicsService::PhysicsService(World& world) : m_scene(std::make_unique<physics_detail::Scene>(world)) {}
// Defaulted here because the header only forward-declares Scene, and unique_ptr needs the complete
// type to delete it.
PhysicsService::~PhysicsService() = default;

void PhysicsService::fixedStep(float dt) { m_scene->step(dt); }
void PhysicsService::sceneUnloaded() { m_scene->unloaded(); }
void PhysicsService::sceneLoaded() { m_scene->sync(); }

// ---- registration -----------------------------------------------------------

void PhysicsService::addCollider(Collider& c) { m_scene->addCollider(c); }
void PhysicsService::removeCollider(Collider& c) { m_scene->removeCollider(c); }
void PhysicsService::colliderChanged(Collider& c) { m_scene->colliderChanged(c); }
void PhysicsService::addBody(Rigidbody& rb, BodyMotion start) { m_scene->addBody(rb, start); }
// Returns the same BodyMotion type that addBody takes as its start, so a caller can hand the
// motion back when it adds the body again.
BodyMotion PhysicsService::removeBody(Rigidbody& rb) { return m_scene->removeBody(rb); }
void PhysicsService::bodyChanged(Rigidbody& rb) { m_scene->bodyChanged(rb); }
void PhysicsService::bodySettingsChanged(Rigidbody& rb) { m_scene->bodySettingsChanged(rb); }
void PhysicsService::addVehicle(VehicleController& v) { m_scene->addVehicle(v); }
void PhysicsService::removeVehicle(VehicleController& v) { m_scene->removeVehicle(v); }
void PhysicsService::forget(const Component& c) { m_scene->forget(c); }

// ---- colliders --------------------------------------------------------------

std::optional<Rigidbody*> PhysicsService::attachedBody(const Collider& c) {
  // Two levels of "none": an empty optional means the collider has no actor, while an optional
  // holding nullptr means it has one that is neither part of a body nor a trigger.
  physics_detail::Actor* a = m_scene->actorOf(c);
  if (!a) return std::nullopt;
  return a->kind == ActorKind::Body || a->kind == ActorKind::Trigger ? a->body : nullptr;
}

// Returns false and leaves min and max untouched when the collider has no built object.
bool PhysicsService::bounds(const Collider& c, Vec3& min, Vec3& max) {
  physics_detail::Actor* a = m_scene->actorOf(c);
  if (!a || !a->object) return false;
  btVector3 lo, hi;
  const btTransform& world = a->object->getWorldTransform();
  // A body's colliders share one compound shape, so the box of the whole object would cover its
  // siblings too. The child's own box is taken at body transform times child transform: an
  // unrotated body at x = 10 with a child at x = 2 gives a box around x = 12.
  if (a->kind == ActorKind::Body) {
    const int child = m_scene->childIndexOf(c);
    if (child < 0 || !a->compound) return false;
    a->compound->getChildShape(child)->getAabb(world * a->compound->getChildTransform(child), lo, hi);
  } else {
    a->object->getCollisionShape()->getAabb(world, lo, hi);
  }
  min = toVec(lo);
  max = toVec(hi);
  return true;
}

// ---- bodies -----------------------------------------------------------------

std::optional<BodyMotion> PhysicsService::motion(const Rigidbody& rb) {
  // A simulated body reports Bullet's live velocities; otherwise the last stored motion is
  // returned.
  if (!m_scene->actorOf(rb)) return std::nullopt;
  if (btRigidBody* b = m_scene->dynamicBody(rb)) return BodyMotion{toVec(b->getLinearVelocity()), toVec(b->getAngularVelocity())};
  return m_scene->actorOf(rb)->motion;
}

void PhysicsService::setVelocity(Rigidbody& rb, Vec3 v) {
  physics_detail::Actor* a = m_scene->actorOf(rb);
  if (!a) return;
  // Stored even when there is no Bullet body, so that motion() can report the value back.
  a->motion.velocity = v;
  if (btRigidBody* b = m_scene->dynamicBody(rb)) {
    b->setLinearVelocity(toBt(v));
    // Setting zero does not wake a sleeping body; a moving one must be woken or Bullet would not
    // integrate the new velocity.
    if (v != Vec3(0, 0, 0)) b->activate(true);
  }
}

void PhysicsService::setAngularVelocity(Rigidbody& rb, Vec3 w) {
  physics_detail::Actor* a = m_scene->actorOf(rb);
  if (!a) return;
  a->motion.angularVelocity = w;
  if (btRigidBody* b = m_scene->dynamicBody(rb)) {
    b->setAngularVelocity(toBt(w));
    if (w != Vec3(0, 0, 0)) b->activate(true);
  }
}

// Force and Acceleration add to the force Bullet applies over the next step, while Impulse and
// VelocityChange alter the velocity at once. The two mass-independent modes divide by the inverse
// mass, which multiplies by the mass: at mass 2 the inverse is 0.5, so an acceleration of 3
// becomes a force of 6.
void PhysicsService::addForce(Rigidbody& rb, Vec3 force, ForceMode mode) {
  btRigidBody* b = m_scene->dynamicBody(rb);
  if (!b) return;
  const btVector3 f = toBt(force);
  switch (mode) {
    case ForceMode::Force: b->applyCentralForce(f); break;
    case ForceMode::Acceleration: b->applyCentralForce(f / b->getInvMass()); break;
    case ForceMode::Impulse: b->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: b->applyCentralImpulse(f / b->getInvMass()); break;
  }
  // Bullet does not wake a body when a force is applied, so a sleeping one would ignore it without
  // this.
  b->activate(true);
}

void PhysicsService::addForceAtPosition(Rigidbody& rb, Vec3 force, Vec3 worldPoint, ForceMode mode) {
  btRigidBody* b = m_scene->dynamicBody(rb);
  if (!b) return;
  btVector3 f = toBt(force);
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) f /= b->getInvMass();
  // Bullet wants the offset from the centre of mass in world axes, not a world point. Offset (1,
  // 0, 0) with force (0, 0, 2) adds the torque (0, -2, 0) besides the push.
  const btVector3 rel = toBt(worldPoint) - b->getCenterOfMassPosition();
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) b->applyForce(f, rel);
  else b->applyImpulse(f, rel);
  b->activate(true);
}

void PhysicsService::addTorque(Rigidbody& rb, Vec3 torque, ForceMode mode) {
  btRigidBody* b = m_scene->dynamicBody(rb);
  if (!b) return;
  btVector3 t = toBt(torque);
  // Angular modes scale by the inertia tensor where addForce scales by mass, so the same request
  // turns a long and a compact body alike.
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) t = inertiaTimes(*b, t);
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) b->applyTorque(t);
  else b->applyTorqueImpulse(t);
  b->activate(true);
}

std::optional<Vec3> PhysicsService::pointVelocity(const Rigidbody& rb, Vec3 worldPoint) {
  if (!m_scene->actorOf(rb)) return std::nullopt;
  btRigidBody* b = m_scene->dynamicBody(rb);
  if (!b) return m_scene->actorOf(rb)->motion.velocity;
  // Linear velocity plus spin cross offset: spin (0, 2, 0) at offset (1, 0, 0) adds (0, 0, -2).
  return toVec(b->getVelocityInLocalPoint(toBt(worldPoint) - b->getCenterOfMassPosition()));
}

void PhysicsService::sleep(Rigidbody& rb) {
  if (btRigidBody* b = m_scene->dynamicBody(rb)) {
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    // A body set to DISABLE_DEACTIVATION is stopped but stays active.
    if (b->getActivationState() != DISABLE_DEACTIVATION) b->setActivationState(ISLAND_SLEEPING);
  }
}

void PhysicsService::wakeUp(Rigidbody& rb) {
  if (btRigidBody* b = m_scene->dynamicBody(rb)) b->activate(true);
}

bool PhysicsService::isSleeping(const Rigidbody& rb) {
  btRigidBody* b = m_scene->dynamicBody(rb);
  return b && !b->isActive();
}

// ---- the character capsule and the vehicle kit -------------------------------

std::optional<CharacterStep> PhysicsService::moveCharacter(CharacterController& cc, Vec3 motion) {
  return m_scene->moveCharacter(cc, motion);
}

VehicleWheel::Contact PhysicsService::wheelContact(const VehicleWheel& w) {
  const physics_detail::WheelSim* sim = m_scene->findWheelSim(w);
  // A wheel without simulation data reports a default contact.
  return sim ? sim->contact : VehicleWheel::Contact{};
}

std::optional<std::vector<VehicleWheel*>> PhysicsService::wheels(const VehicleController& v) {
  physics_detail::VehicleState* state = m_scene->vehicleState(v);
  if (!state) return std::nullopt;
  // Must run before the loop, which reads the list it works on; entries that resolve to null are
  // left out of the result.
  state->liveWheels(*m_scene, v);
  std::vector<VehicleWheel*> out;
  for (auto& r : state->wheels)
    if (VehicleWheel* w = r.get()) out.push_back(w);
  return out;
}

bool PhysicsService::anyWheelOnGround(const VehicleController& v) {
  physics_detail::VehicleState* state = m_scene->vehicleState(v);
  if (!state) return false;
  // Reads the wheel list as it stands; disabled wheels do not count, whatever their last contact
  // was.
  for (auto& r : state->wheels)
    if (VehicleWheel* w = r.get(); w && w->isActiveAndEnabled() && wheelContact(*w).onGround) return true;
  return false;
}

// ---- the scene --------------------------------------------------------------

void PhysicsService::syncTransforms() { m_scene->sync(); }

bool PhysicsService::raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit, int layerMask,
                             bool hitTriggers) {
  const float len = glm::length(direction);
  // Written as negated comparisons so that NaN is rejected along with zero and negative values.
  if (!(len > 0) || !(maxDistance > 0)) return false;
  // Brings the scene up to date first, so the ray meets objects where their transforms are now.
  m_scene->sync();
  // An endless ray still needs an end point for Bullet.
  const float reach = std::isfinite(maxDistance) ? maxDistance : 1e6f;
  // Normalised so that only maxDistance sets the reach. The hit fraction then converts straight to
  // a distance: 0.2 of a reach of 50 is 10.
  const Vec3 dir = direction / len;
  int mask = physics_detail::kMaskSolid | physics_detail::kGroupCharacter;
  if (hitTriggers) mask |= physics_detail::kGroupTrigger;
  physics_detail::QueryHit h;
  if (!m_scene->rayCast(origin, origin + dir * reach, mask, nullptr, layerMask, h)) return false;
  // Callers that only need a yes or no may pass a null hit.
  if (hit) {
    hit->collider = h.collider;
    hit->point = h.point;
    hit->normal = h.normal;
    hit->distance = h.fraction * reach;
  }
  return true;
}

Vec3 PhysicsService::gravity() const { return m_scene->gravity(); }
void PhysicsService::setGravity(Vec3 g) { m_scene->setGravity(g); }
void PhysicsService::setLayerCollision(int a, int b, bool collide) { m_scene->setLayerCollision(a, b, collide); }
bool PhysicsService::layersCollide(int a, int b) const { return m_scene->layers().collides(a, b); }
uint64_t PhysicsService::stepCount() const { return m_scene->stepCount(); }
size_t PhysicsService::touchingPairs() const { return m_scene->touchingPairs(); }

}  // namespace rl
