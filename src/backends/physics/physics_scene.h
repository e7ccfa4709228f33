// The Bullet side of the physics service: the dynamics world, the actors
// built from the registered components, and the per-step work of syncing
// moved transforms in, stepping, writing bodies back out and reading contacts.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "backends/physics/actor.h"
#include "backends/physics/collision_groups.h"
#include "backends/physics/contact_tracker.h"
#include "backends/physics/vehicle_state.h"
#include "platform/physics.h"
#include "platform/vehicle.h"

namespace rl {
class World;
}

namespace rl::physics_detail {

// A hit of a ray or a sweep.
struct QueryHit {
  const btCollisionObject* object = nullptr;
  Collider* collider = nullptr;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float fraction = 1;
};

class Scene {
 public:
  explicit Scene(World& world);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  World& world() { return m_world; }
  btDiscreteDynamicsWorld& dynamics() { return *m_dynamics; }

  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  void colliderChanged(Collider& c);
  void addBody(Rigidbody& rb, BodyMotion start);
  BodyMotion removeBody(Rigidbody& rb);
  void bodyChanged(Rigidbody& rb);  // mass, kinematic, centre of mass: rebuilt before the next use
  void bodySettingsChanged(Rigidbody& rb);  // gravity flag: applied at once
  void addVehicle(VehicleController& v);
  void removeVehicle(VehicleController& v);
  // The component is destroyed: it leaves the scene and its records go.
  void forget(const Component& c);

  // The collision object a collider belongs to, or nullptr.
  Actor* actorOf(const Collider& c) const;
  // The collision object of a registered body, or nullptr.
  Actor* actorOf(const Rigidbody& rb) const;
  // Its place in its body's compound shape (-1 when none).
  int childIndexOf(const Collider& c) const;
  // The simulated body of a registered, non-kinematic Rigidbody, built
  // first if new; nullptr otherwise.
  btRigidBody* dynamicBody(const Rigidbody& rb);
  // The kit's state of a vehicle, or nullptr before it was first enabled.
  VehicleState* vehicleState(const VehicleController& v);
  // What the kit keeps of a wheel from step to step.
  WheelSim& wheelSim(const VehicleWheel& w) { return m_wheels[&w]; }
  const WheelSim* findWheelSim(const VehicleWheel& w) const;
  // Slides a character capsule; nullopt when it is not simulated.
  std::optional<CharacterStep> moveCharacter(CharacterController& cc, Vec3 motion);

  // Structure (which colliders form which objects), then moved transforms.
  void sync();
  void step(float dt);
  void unloaded();

  // Nearest solid hit along a segment; `ignore` is skipped.
  bool rayCast(Vec3 from, Vec3 to, int mask, const btCollisionObject* ignore, int layerMask, QueryHit& out);
  // Nearest hit of a convex shape moved from one frame to another.
  bool sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to, int mask,
             const btCollisionObject* ignore, Vec3 motionDir, QueryHit& out);

  Vec3 gravity() const { return m_gravity; }
  void setGravity(Vec3 g);
  const LayerMatrix& layers() const { return m_layers; }
  // Existing contacts between the two layers end too.
  void setLayerCollision(int a, int b, bool collide);
  uint64_t stepCount() const { return m_steps; }
  size_t touchingPairs() const { return m_contacts.touchingCount(); }

 private:
  Rigidbody* ownerOf(const Collider& c) const;
  ActorKind kindFor(const Collider& c, const Rigidbody* owner) const;
  void detachCollider(Collider& c);
  void destroyActor(Actor* a);
  void buildSingle(Collider& c, ActorKind kind, Rigidbody* owner);
  void rebuildBody(Actor& a);
  void applyBodySettings(Actor& a);
  void syncActor(Actor& a);
  void restStill();
  void writeBack();
  void reportShapeError(const Collider& c, const std::string& err);

  World& m_world;
  std::unique_ptr<btDefaultCollisionConfiguration> m_config;
  std::unique_ptr<btCollisionDispatcher> m_dispatcher;
  std::unique_ptr<btDbvtBroadphase> m_broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> m_solver;
  std::unique_ptr<btDiscreteDynamicsWorld> m_dynamics;
  LayerMatrix m_layers;
  std::unique_ptr<PairFilter> m_filter;
  Vec3 m_gravity{0, -9.81f, 0};

  // What the scene keeps of a collider; it outlives a disable, so that the
  // collider keeps its place in the event order.
  struct ColliderRecord {
    Actor* actor = nullptr;  // the collision object it belongs to
    int childIndex = -1;     // its place in a body's compound shape
    uint64_t serial = 0;     // first registration order, for a fixed event order
    bool shapeDirty = true;
  };
  ColliderRecord& recordOf(const Collider& c) { return m_records[&c]; }

  std::vector<Collider*> m_colliders;  // registration order
  std::unordered_map<const Collider*, ColliderRecord> m_records;
  std::vector<Rigidbody*> m_bodies;
  std::unordered_map<const Rigidbody*, Actor*> m_bodyActors;
  std::vector<VehicleController*> m_vehicles;
  std::unordered_map<const VehicleController*, std::unique_ptr<VehicleState>> m_vehicleStates;
  std::unordered_map<const VehicleWheel*, WheelSim> m_wheels;
  std::vector<std::unique_ptr<Actor>> m_actors;
  std::unordered_set<const Collider*> m_failed;  // shapes that could not be built, reported once
  bool m_structureDirty = false;
  uint64_t m_nextSerial = 1;
  uint64_t m_steps = 0;
  ContactTracker m_contacts;
};

}  // namespace rl::physics_detail
