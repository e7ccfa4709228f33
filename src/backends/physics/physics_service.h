// The physics service of the runtime: owns the physics scene, steps it on
// each fixed step (after the fixedUpdate hooks) and delivers its contact
// hooks. Components register themselves with it while enabled. Holds no
// Bullet types in its interface.
#pragma once

#include <memory>

#include "engine/world.h"
#include "platform/physics.h"
#include "platform/vehicle.h"

namespace rl {

namespace physics_detail {
class Scene;
}

class PhysicsService final : public Service {
 public:
  explicit PhysicsService(World& world);
  ~PhysicsService() override;

  // The service of the component's world, or nullptr.
  static PhysicsService* of(const Component& c);

  void fixedStep(float dt) override;
  void sceneUnloaded() override;

  // Brings the physics scene up to date with the objects now (new or changed
  // components, transforms moved by game code); queries do this themselves.
  void syncTransforms();
  bool raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit, int layerMask, bool hitTriggers);
  Vec3 gravity() const;
  void setGravity(Vec3 g);
  void setLayerCollision(int a, int b, bool collide);
  bool layersCollide(int a, int b) const;
  uint64_t stepCount() const;
  // Pairs of colliders touching after the last step (tests, tools).
  size_t touchingPairs() const;

  physics_detail::Scene& scene() { return *m_scene; }

 private:
  std::unique_ptr<physics_detail::Scene> m_scene;
};

// Registers the physics and vehicle component classes for scene data.
void registerPhysicsClasses();

// Gives every world made from now on a Bullet physics scene (and registers
// the physics component classes with each).
void installBulletPhysics();

}  // namespace rl
