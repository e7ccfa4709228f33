#include "backends/physics/physics_service.h"

#include <cmath>

#include "backends/physics/physics_scene.h"

namespace rl {

PhysicsService::PhysicsService(World& world) : m_scene(std::make_unique<physics_detail::Scene>(world)) {}
PhysicsService::~PhysicsService() = default;

PhysicsService* PhysicsService::of(const Component& c) { return c.gameObject().world().service<PhysicsService>(); }

void PhysicsService::fixedStep(float dt) { m_scene->step(dt); }
void PhysicsService::sceneUnloaded() { m_scene->unloaded(); }
void PhysicsService::sceneLoaded() { m_scene->sync(); }
void PhysicsService::syncTransforms() { m_scene->sync(); }

bool PhysicsService::raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit, int layerMask,
                             bool hitTriggers) {
  const float len = glm::length(direction);
  if (!(len > 0) || !(maxDistance > 0)) return false;
  m_scene->sync();
  // An endless ray still needs an end point for Bullet.
  const float reach = std::isfinite(maxDistance) ? maxDistance : 1e6f;
  const Vec3 dir = direction / len;
  int mask = physics_detail::kMaskSolid | physics_detail::kGroupCharacter;
  if (hitTriggers) mask |= physics_detail::kGroupTrigger;
  physics_detail::QueryHit h;
  if (!m_scene->rayCast(origin, origin + dir * reach, mask, nullptr, layerMask, h)) return false;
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
