// One collision object of the physics scene and the components it stands
// for: a body (a Rigidbody with the compound of its colliders), a static
// collider, a trigger volume or a character capsule.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/physics_backend.h"
#include "platform/physics.h"

namespace rl::physics_detail {

// Which broad class of collision object a collider became.
enum class ActorKind : uint8_t { None, Static, Body, Trigger, Character };

// A Bullet shape built from one collider, with the storage it points into.
struct ShapeHolder {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btStridingMeshInterface> mesh;
  std::unique_ptr<btTriangleInfoMap> edges;  // smooths contacts across the inner edges of ground
  std::vector<float> floats;
  std::vector<int> ints;
  btTransform local = btTransform::getIdentity();  // relative to the collider object's unscaled frame
  Vec3 scale{1, 1, 1};                              // the lossy scale it was built for
};

struct Actor {
  ActorKind kind = ActorKind::None;
  Rigidbody* body = nullptr;      // Body: its rigid body; Trigger: the body it rides on (may be none)
  Collider* collider = nullptr;   // Static, Trigger, Character: the collider
  std::vector<Collider*> children;  // Body: compound child i -> collider
  std::vector<ShapeHolder> shapes;  // Body: one per child; otherwise one
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btCollisionObject> object;  // a btRigidBody for bodies
  btTransform comOffset = btTransform::getIdentity();  // body frame relative to its object's frame
  uint64_t version = 0;                // transform worldVersion last synced
  std::vector<uint64_t> childVersions;  // Body: per child
  int group = 0;
  int mask = 0;
  int layer = 0;
  bool needsRebuild = false;
  bool kinematic = false;  // Body: built as kinematic
  // Kinematic body or fixed trigger: steps since game code last moved it. After two it rests,
  // outside Bullet's per-step work, until it moves again.
  int stillSteps = 0;
  Vec3 builtScale{1, 1, 1};  // Body: lossy scale of its object when built
  BodyMotion motion;         // Body: its velocities while no simulated body holds them

  btRigidBody* rigid() const { return kind == ActorKind::Body ? static_cast<btRigidBody*>(object.get()) : nullptr; }
  // The collider a contact point refers to (compound child index for bodies).
  Collider* colliderAt(int index) const {
    if (kind != ActorKind::Body) return collider;
    if (index >= 0 && static_cast<size_t>(index) < children.size()) return children[static_cast<size_t>(index)];
    return children.size() == 1 ? children[0] : nullptr;
  }
};

inline Actor* actorOf(const btCollisionObject* o) { return o ? static_cast<Actor*>(o->getUserPointer()) : nullptr; }

}  // namespace rl::physics_detail
