/*
 * Tells Bullet's broadphase which pairs deserve a closer test: both masks must accept the other's
 * group before actors and layers are compared.
 */
#include "backends/physics/collision_groups.h"

#include "backends/physics/actor.h"

namespace rl::physics_detail {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) || !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
    return false;
  const Actor* a = actorOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
  const Actor* b = actorOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
  // An object without an actor has no layer, so the masks alone decide.
  if (!a || !b) return true;
  // A body's own trigger volumes never see its own colliders.
  if (a->body && a->body == b->body) return false;
  return m_layers.collides(a->layer, b->layer);
}

}  // namespace rl::physics_detail
