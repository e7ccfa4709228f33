// The Physics facade: forwards to the physics service of the running world.
#include "platform/physics/physics_query.h"

#include "backends/physics/physics_service.h"

namespace rl {

namespace {
// Looked up again on each call, so no pointer outlives a change of world. The callers below each
// check for null.
PhysicsService* service() {
  World* w = World::currentOrNull();
  return w ? w->service<PhysicsService>() : nullptr;
}
}  // namespace

Vec3 Physics::gravity() {
  // With no service the answer equals the gravity a new scene starts with.
  PhysicsService* s = service();
  return s ? s->gravity() : Vec3(0, -9.81f, 0);
}

void Physics::setGravity(Vec3 g) {
  if (PhysicsService* s = service()) s->setGravity(g);
}

void Physics::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
  // The service stores "collide", the facade speaks of "ignore", so the flag is flipped here and
  // in the getter.
  if (PhysicsService* s = service()) s->setLayerCollision(layerA, layerB, !ignore);
}

bool Physics::getIgnoreLayerCollision(int layerA, int layerB) {
  PhysicsService* s = service();
  return s && !s->layersCollide(layerA, layerB);
}

bool Physics::raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit, int layerMask, bool hitTriggers) {
  PhysicsService* s = service();
  // Without a service this is a miss and `hit` stays untouched.
  return s && s->raycast(origin, direction, maxDistance, hit, layerMask, hitTriggers);
}

}  // namespace rl
