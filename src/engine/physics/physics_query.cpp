// The Physics facade: forwards to the physics backend of the running world.
#include "platform/physics/physics_query.h"

#include "engine/physics/physics_backend.h"

namespace rl {

Vec3 Physics::gravity() {
  PhysicsBackend* s = PhysicsBackend::current();
  // With no running world or no backend, callers still get a usual downward gravity instead of
  // zero.
  return s ? s->gravity() : Vec3(0, -9.81f, 0);
}

void Physics::setGravity(Vec3 g) {
  if (PhysicsBackend* s = PhysicsBackend::current()) s->setGravity(g);
}

void Physics::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
  // The backend is told whether the layers collide, the opposite sense: ignore = true becomes
  // collide = false.
  if (PhysicsBackend* s = PhysicsBackend::current()) s->setLayerCollision(layerA, layerB, !ignore);
}

bool Physics::getIgnoreLayerCollision(int layerA, int layerB) {
  PhysicsBackend* s = PhysicsBackend::current();
  // Without a backend no pair counts as ignored.
  return s && !s->layersCollide(layerA, layerB);
}

bool Physics::raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit, int layerMask, bool hitTriggers) {
  PhysicsBackend* s = PhysicsBackend::current();
  // Without a backend the ray hits nothing and `hit` is left as it was.
  return s && s->raycast(origin, direction, maxDistance, hit, layerMask, hitTriggers);
}

}  // namespace rl
