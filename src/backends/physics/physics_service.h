// The Bullet physics backend of the runtime: owns the physics scene, steps it
// on each fixed step (after the fixedUpdate hooks) and delivers its contact
// hooks. The physics components reach it through PhysicsBackend while they
// are enabled. Holds no Bullet types in its interface.
#pragma once

#include <memory>

#include "engine/physics/physics_backend.h"

namespace rl {

namespace physics_detail {
class Scene;
}

class PhysicsService final : public PhysicsBackend {
 public:
  explicit PhysicsService(World& world);
  ~PhysicsService() override;

  void fixedStep(float dt) override;
  void sceneUnloaded() override;
  // Builds the new scene's shapes (the terrain's edge data is the costly part) before its first frame.
  void sceneLoaded() override;

  void addCollider(Collider& c) override;
  void removeCollider(Collider& c) override;
  void colliderChanged(Collider& c) override;
  void addBody(Rigidbody& rb, BodyMotion start) override;
  BodyMotion removeBody(Rigidbody& rb) override;
  void bodyChanged(Rigidbody& rb) override;
  void bodySettingsChanged(Rigidbody& rb) override;
  void addVehicle(VehicleController& v) override;
  void removeVehicle(VehicleController& v) override;
  void forget(const Component& c) override;

  std::optional<Rigidbody*> attachedBody(const Collider& c) override;
  bool bounds(const Collider& c, Vec3& min, Vec3& max) override;

  std::optional<BodyMotion> motion(const Rigidbody& rb) override;
  void setVelocity(Rigidbody& rb, Vec3 v) override;
  void setAngularVelocity(Rigidbody& rb, Vec3 w) override;
  void addForce(Rigidbody& rb, Vec3 force, ForceMode mode) override;
  void addForceAtPosition(Rigidbody& rb, Vec3 force, Vec3 worldPoint, ForceMode mode) override;
  void addTorque(Rigidbody& rb, Vec3 torque, ForceMode mode) override;
  std::optional<Vec3> pointVelocity(const Rigidbody& rb, Vec3 worldPoint) override;
  void sleep(Rigidbody& rb) override;
  void wakeUp(Rigidbody& rb) override;
  bool isSleeping(const Rigidbody& rb) override;

  std::optional<CharacterStep> moveCharacter(CharacterController& cc, Vec3 motion) override;

  VehicleWheel::Contact wheelContact(const VehicleWheel& w) override;
  std::optional<std::vector<VehicleWheel*>> wheels(const VehicleController& v) override;
  bool anyWheelOnGround(const VehicleController& v) override;

  void syncTransforms() override;
  bool raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit, int layerMask,
               bool hitTriggers) override;
  Vec3 gravity() const override;
  void setGravity(Vec3 g) override;
  void setLayerCollision(int a, int b, bool collide) override;
  bool layersCollide(int a, int b) const override;
  uint64_t stepCount() const override;
  size_t touchingPairs() const override;

 private:
  std::unique_ptr<physics_detail::Scene> m_scene;
};

// Gives every world made from now on a Bullet physics scene.
void installBulletPhysics();

}  // namespace rl
