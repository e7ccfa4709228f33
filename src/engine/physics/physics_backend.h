// What the physics components ask of the simulation behind them: the narrow
// interface a physics backend (Bullet) implements as a service of the world.
// Components name themselves; the backend keeps its own records of them, so
// no component holds anything of the backend's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/world.h"
#include "platform/physics.h"
#include "platform/vehicle.h"

namespace rl {

// A body's velocities: kept by the component while it is out of the physics
// scene, by the backend while it is in.
struct BodyMotion {
  Vec3 velocity{0, 0, 0};
  Vec3 angularVelocity{0, 0, 0};
};

// Where a character move ended and whether on walkable ground.
struct CharacterStep {
  Vec3 position{0, 0, 0};
  bool grounded = false;
};

class PhysicsBackend : public Service {
 public:
  // The backend of the component's world, or nullptr when it has none.
  static PhysicsBackend* of(const Component& c) { return World::of(c.gameObject()).service<PhysicsBackend>(); }
  static PhysicsBackend* current() {
    World* w = World::currentOrNull();
    return w ? w->service<PhysicsBackend>() : nullptr;
  }

  // ---- registration, while a component is enabled ----
  virtual void addCollider(Collider& c) = 0;
  virtual void removeCollider(Collider& c) = 0;
  // Its size, kind or settings changed: rebuilt before the next use.
  virtual void colliderChanged(Collider& c) = 0;
  virtual void addBody(Rigidbody& rb, BodyMotion start) = 0;
  // The motion the body leaves with, for the component to keep.
  virtual BodyMotion removeBody(Rigidbody& rb) = 0;
  // Mass, kinematic or centre of mass changed: rebuilt before the next use.
  virtual void bodyChanged(Rigidbody& rb) = 0;
  // The gravity flag changed: applied at once.
  virtual void bodySettingsChanged(Rigidbody& rb) = 0;
  virtual void addVehicle(VehicleController& v) = 0;
  virtual void removeVehicle(VehicleController& v) = 0;
  // A component goes for good: whatever the backend kept of it goes too.
  virtual void forget(const Component& c) = 0;

  // ---- colliders ----
  // The body the collider moves with (nullptr when static); nullopt while
  // the physics scene has not taken the collider in.
  virtual std::optional<Rigidbody*> attachedBody(const Collider& c) = 0;
  // World bounds of the shape as the physics scene last saw it.
  virtual bool bounds(const Collider& c, Vec3& min, Vec3& max) = 0;

  // ---- bodies; nullopt or nothing while the body is not in the scene ----
  virtual std::optional<BodyMotion> motion(const Rigidbody& rb) = 0;
  virtual void setVelocity(Rigidbody& rb, Vec3 v) = 0;
  virtual void setAngularVelocity(Rigidbody& rb, Vec3 w) = 0;
  virtual void addForce(Rigidbody& rb, Vec3 force, ForceMode mode) = 0;
  virtual void addForceAtPosition(Rigidbody& rb, Vec3 force, Vec3 worldPoint, ForceMode mode) = 0;
  virtual void addTorque(Rigidbody& rb, Vec3 torque, ForceMode mode) = 0;
  virtual std::optional<Vec3> pointVelocity(const Rigidbody& rb, Vec3 worldPoint) = 0;
  virtual void sleep(Rigidbody& rb) = 0;
  virtual void wakeUp(Rigidbody& rb) = 0;
  virtual bool isSleeping(const Rigidbody& rb) = 0;

  // ---- the character capsule ----
  // Slides the capsule by `motion` and moves its transform there; nullopt
  // when the scene does not simulate it.
  virtual std::optional<CharacterStep> moveCharacter(CharacterController& cc, Vec3 motion) = 0;

  // ---- the vehicle kit ----
  // What the kit found for a wheel in the last fixed step.
  virtual VehicleWheel::Contact wheelContact(const VehicleWheel& w) = 0;
  // The kit's wheels in child order; nullopt before the kit first ran.
  virtual std::optional<std::vector<VehicleWheel*>> wheels(const VehicleController& v) = 0;
  virtual bool anyWheelOnGround(const VehicleController& v) = 0;

  // ---- the scene ----
  // Brings the physics scene up to date with the objects now (new or changed
  // components, transforms moved by game code); queries do this themselves.
  virtual void syncTransforms() = 0;
  virtual bool raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit, int layerMask,
                       bool hitTriggers) = 0;
  virtual Vec3 gravity() const = 0;
  virtual void setGravity(Vec3 g) = 0;
  virtual void setLayerCollision(int a, int b, bool collide) = 0;
  virtual bool layersCollide(int a, int b) const = 0;
  virtual uint64_t stepCount() const = 0;
  // Pairs of colliders touching after the last step (tests, tools).
  virtual size_t touchingPairs() const = 0;
};

// Registers the physics and vehicle component classes for scene data.
void registerPhysicsClasses();

}  // namespace rl
