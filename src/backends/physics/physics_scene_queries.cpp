// Ray casts and shape sweeps of the physics scene, with the filters the
// vehicle kit, the character controller and the Physics facade need.
#include "backends/physics/bt_convert.h"
#include "backends/physics/physics_scene.h"

namespace rl::physics_detail {

namespace {

bool passesLayer(const btCollisionObject* o, int layerMask) {
  const Actor* a = actorOf(o);
  // Objects without an actor, and layers outside 0 to 31, pass any mask; the range test also keeps
  // the shift valid. For layer 3, mask 8 gives 8 >> 3 = 1 and passes, while mask 4 gives 0 and
  // does not.
  return !a || a->layer < 0 || a->layer > 31 || ((static_cast<unsigned>(layerMask) >> a->layer) & 1u);
}

struct RayCallback final : btCollisionWorld::ClosestRayResultCallback {
  RayCallback(const btVector3& from, const btVector3& to, const btCollisionObject* ignore, int layerMask)
      : ClosestRayResultCallback(from, to), m_ignore(ignore), m_layerMask(layerMask) {}
  bool needsCollision(btBroadphaseProxy* p) const override {
    // Only the object's group is held against the ray's mask. The object's own mask is not asked,
    // unlike in Bullet's default test.
    if (!(p->m_collisionFilterGroup & m_collisionFilterMask)) return false;
    auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
    return o != m_ignore && passesLayer(o, m_layerMask);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a compound shape Bullet puts the child's index in this field, which lets fillHit find
    // the collider that was hit within a body. -1 means that no part was given.
    if (r.m_hitFraction <= m_closestHitFraction)
      m_index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  const btCollisionObject* m_ignore;
  int m_layerMask;
  int m_index = -1;
};

struct SweepCallback final : btCollisionWorld::ClosestConvexResultCallback {
  SweepCallback(const btVector3& from, const btVector3& to, const btCollisionObject* ignore, btVector3 dir)
      : ClosestConvexResultCallback(from, to), m_ignore(ignore), m_dir(dir) {}
  bool needsCollision(btBroadphaseProxy* p) const override {
    // Sweeps take no layer mask: the group and the ignored object are the only filters.
    if (!(p->m_collisionFilterGroup & m_collisionFilterMask)) return false;
    return static_cast<const btCollisionObject*>(p->m_clientObject) != m_ignore;
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    // The normal must be in world space to compare with the direction. Moving along (1, 0, 0), a
    // floor with normal (0, 1, 0) gives 0 and is passed over, while a wall with (-1, 0, 0) gives
    // -1 and counts. Returning early leaves the nearest hit so far unchanged.
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Surfaces the shape moves away from do not stop it.
    if (n.dot(m_dir) > -1e-4f) return 1;
    if (r.m_hitFraction <= m_closestHitFraction)
      m_index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  const btCollisionObject* m_ignore;
  btVector3 m_dir;
  int m_index = -1;
};

}  // namespace

// What a ray or sweep reports of its nearest hit.
static void fillHit(const btCollisionObject* object, int index, const btVector3& point, const btVector3& normal,
                    btScalar fraction, QueryHit& out) {
  out.object = object;
  const Actor* a = actorOf(object);
  // A hit on an object without an actor still counts, with a null collider.
  out.collider = a ? a->colliderAt(index) : nullptr;
  out.point = toVec(point);
  out.normal = toVec(normal.normalized());
  out.fraction = fraction;
}

bool Scene::rayCast(Vec3 from, Vec3 to, int mask, const btCollisionObject* ignore, int layerMask, QueryHit& out) {
  RayCallback cb(toBt(from), toBt(to), ignore, layerMask);
  cb.m_collisionFilterGroup = ~0;
  cb.m_collisionFilterMask = mask;
  m_dynamics->rayTest(cb.m_rayFromWorld, cb.m_rayToWorld, cb);
  // On a miss `out` keeps what the caller put in it; the same holds for sweep().
  if (!cb.hasHit()) return false;
  fillHit(cb.m_collisionObject, cb.m_index, cb.m_hitPointWorld, cb.m_hitNormalWorld, cb.m_closestHitFraction, out);
  return true;
}

bool Scene::sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to, int mask,
                  const btCollisionObject* ignore, Vec3 motionDir, QueryHit& out) {
  // motionDir serves only to judge the normals and does not steer the sweep. Its length scales the
  // -1e-4 limit, so a very short vector would make real obstacles pass as harmless.
  SweepCallback cb(from.getOrigin(), to.getOrigin(), ignore, toBt(motionDir));
  cb.m_collisionFilterGroup = ~0;
  cb.m_collisionFilterMask = mask;
  m_dynamics->convexSweepTest(&shape, from, to, cb, 0);
  if (!cb.hasHit()) return false;
  fillHit(cb.m_hitCollisionObject, cb.m_index, cb.m_hitPointWorld, cb.m_hitNormalWorld, cb.m_closestHitFraction, out);
  return true;
}

}  // namespace rl::physics_detail
