/*
 * Keeps one Bullet object per static collider, trigger, character or body, and runs the fixed step
 * over them. Adding or changing a collider or body marks the structure dirty; sync() later decides
 * which actor each collider belongs to, builds what is new or stale, then copies moved transforms
 * in. step() runs sync, the simulation, restStill, writeBack and the contact hooks in that order.
 * Stored worldVersion stamps tell a move by game code from one written by the scene itself. Bullet
 * holds raw pointers to objects and shapes, so an object must leave the dynamics world before its
 * actor or shapes are freed.
 */
#include "backends/physics/physics_scene.h"

#include <algorithm>
#include <cmath>

#include "backends/physics/bt_convert.h"
#include "backends/physics/shape_builder.h"
#include "backends/physics/vehicle_state.h"
#include "engine/world.h"

namespace rl::physics_detail {

namespace {

// A kinematic body that jumps farther than this in one step was placed, not
// driven: it gets no velocity from the jump.
constexpr float kTeleportDistance = 5.0f;

// Bullet damps by (1 - d)^dt; this gives the loss of drag x dt per step.
btScalar dampingFor(float drag, float dt) {
  // The share of speed left after one step. With drag 2 and dt 0.02, keep is 0.96 and the result
  // is 1 - 0.96^50, about 0.87; Bullet's (1 - 0.87)^0.02 then gives 0.96 again.
  const float keep = std::clamp(1.0f - drag * dt, 0.0f, 1.0f);
  // No drag means no damping. A dt of zero also ends here, before the division by dt below.
  if (keep >= 1.0f) return 0;
  if (keep <= 0.0f) return 1;
  return 1.0f - std::pow(keep, 1.0f / dt);
}

// Contacts against ground with inner-edge data take the face normal where
// two ground triangles meet flat.
bool adjustGroundContact(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int partId0, int index0,
                         const btCollisionObjectWrapper* w1, int partId1, int index1) {
  // The triangle can be on either side of the pair. Bullet's helper wants the triangle's wrapper
  // first, with that side's part and index, hence the swapped arguments.
  if (w1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE)
    btAdjustInternalEdgeContacts(cp, w1, w0, partId1, index1);
  else if (w0->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE)
    btAdjustInternalEdgeContacts(cp, w0, w1, partId0, index0);
  return true;
}

// Tells whether two frames match within a small tolerance. The quaternion dot product is taken as
// an absolute value because q and -q are the same rotation.
bool sameFrame(const btTransform& a, const btTransform& b) {
  return (a.getOrigin() - b.getOrigin()).length2() < 1e-12f &&
         std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1.0f) < 1e-7f;
}

}  // namespace

// The dynamics world keeps raw pointers to the four objects made before it, so they come first
// here and in the member order, which also destroys them after it. With the automatic bounds
// update off, code that moves a sleeping object has to call updateSingleAabb itself.
Scene::Scene(World& world) : m_world(world) {
  m_config = std::make_unique<btDefaultCollisionConfiguration>();
  m_dispatcher = std::make_unique<btCollisionDispatcher>(m_config.get());
  m_broadphase = std::make_unique<btDbvtBroadphase>();
  m_solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  m_dynamics = std::make_unique<btDiscreteDynamicsWorld>(m_dispatcher.get(), m_broadphase.get(), m_solver.get(),
                                                         m_config.get());
  m_dynamics->setGravity(toBt(m_gravity));
  // Only moved objects get new bounds; thousands of static pieces cost nothing.
  m_dynamics->setForceUpdateAllAabbs(false);
  // The filter refers to m_layers rather than copying it, so a later change of the matrix reaches
  // it without a new filter.
  m_filter = std::make_unique<PairFilter>(m_layers);
  m_dynamics->getPairCache()->setOverlapFilterCallback(m_filter.get());
  // This callback is a global of Bullet, shared by all scenes in the process. It runs only for
  // pairs where an object carries CF_CUSTOM_MATERIAL_CALLBACK, which buildSingle sets on static
  // shapes with edge data.
  gContactAddedCallback = &adjustGroundContact;
}

// m_actors is declared after m_dynamics and would be destroyed first, leaving the world with
// pointers to freed objects. Taking each object out by hand avoids that.
Scene::~Scene() {
  for (auto& a : m_actors)
    if (a->object) {
      if (btRigidBody* b = a->rigid()) m_dynamics->removeRigidBody(b);
      else m_dynamics->removeCollisionObject(a->object.get());
    }
  m_actors.clear();
}

// ---- registration -----------------------------------------------------------

void Scene::addCollider(Collider& c) {
  ColliderRecord& r = recordOf(c);
  // Zero means never registered, as m_nextSerial starts at 1. If the first of three colliders is
  // removed and added again, it moves to the end of m_colliders but keeps serial 1.
  if (r.serial == 0) r.serial = m_nextSerial++;
  m_colliders.push_back(&c);
  r.shapeDirty = true;
  // A collider whose shape failed before gets another try, and another error message if it fails
  // again.
  m_failed.erase(&c);
  m_structureDirty = true;
}

void Scene::removeCollider(Collider& c) {
  // Ends the collider's own object at once, or marks its body for a rebuild without it. The record
  // itself stays, and its serial is still needed for the contacts below.
  detachCollider(c);
  m_colliders.erase(std::remove(m_colliders.begin(), m_colliders.end(), &c), m_colliders.end());
  m_contacts.colliderRemoved(recordOf(c).serial);
  m_failed.erase(&c);
  m_structureDirty = true;
}

void Scene::colliderChanged(Collider& c) {
  // The dirty flag makes sync() replace the shape even when kind and owner are unchanged. Nothing
  // is built here, so callers may use this while looping over m_actors.
  recordOf(c).shapeDirty = true;
  m_failed.erase(&c);
  m_structureDirty = true;
}

// The actor starts without a Bullet object. Its entry in m_bodyActors lets ownerOf find the body,
// so the next sync moves the colliders at or below its object into it and builds it.
void Scene::addBody(Rigidbody& rb, BodyMotion start) {
  auto a = std::make_unique<Actor>();
  a->kind = ActorKind::Body;
  a->body = &rb;
  a->needsRebuild = true;
  a->motion = start;
  m_bodyActors[&rb] = a.get();
  m_actors.push_back(std::move(a));
  m_bodies.push_back(&rb);
  m_structureDirty = true;
}

// Takes the body out and returns its last velocities, in the form addBody accepts as a start. Its
// colliders stay registered, and the next sync finds them a new place.
BodyMotion Scene::removeBody(Rigidbody& rb) {
  Actor* a = actorOf(rb);
  if (!a) return {rb.velocity(), rb.angularVelocity()};
  // Only a simulated body has newer velocities in Bullet. One that was never built still has its
  // start motion in the actor, and a built kinematic one has zero there.
  if (btRigidBody* b = a->rigid(); b && !a->kinematic) {
    a->motion.velocity = toVec(b->getLinearVelocity());
    a->motion.angularVelocity = toVec(b->getAngularVelocity());
  }
  // Copied now because destroyActor frees the actor.
  const BodyMotion left = a->motion;
  for (Collider* c : m_colliders)
    if (ColliderRecord& r = recordOf(*c); r.actor == a) r.actor = nullptr;
  // Triggers riding on the body are actors of their own and survive it, so their pointer to it is
  // cleared.
  for (auto& other : m_actors)
    if (other->kind == ActorKind::Trigger && other->body == &rb) other->body = nullptr;
  m_bodyActors.erase(&rb);
  destroyActor(a);
  m_bodies.erase(std::remove(m_bodies.begin(), m_bodies.end(), &rb), m_bodies.end());
  m_structureDirty = true;
  return left;
}

// Changes to a body that is not registered are ignored; addBody builds from the current values
// anyway.
void Scene::bodyChanged(Rigidbody& rb) {
  if (Actor* a = actorOf(rb)) {
    a->needsRebuild = true;
    m_structureDirty = true;
  }
}

void Scene::bodySettingsChanged(Rigidbody& rb) {
  if (Actor* a = actorOf(rb)) applyBodySettings(*a);
}

void Scene::addVehicle(VehicleController& v) {
  // The state outlives removeVehicle, so a vehicle added again carries on with the one it had.
  // Only forget() drops it.
  auto& state = m_vehicleStates[&v];
  if (!state) state = std::make_unique<VehicleState>();
  m_vehicles.push_back(&v);
}

void Scene::removeVehicle(VehicleController& v) {
  m_vehicles.erase(std::remove(m_vehicles.begin(), m_vehicles.end(), &v), m_vehicles.end());
}

// The casts need the concrete type, so this must be called before the collider, body or vehicle
// part of the component has been destroyed.
void Scene::forget(const Component& c) {
  if (auto* collider = dynamic_cast<const Collider*>(&c)) {
    auto& all = m_colliders;
    if (std::find(all.begin(), all.end(), collider) != all.end()) removeCollider(const_cast<Collider&>(*collider));
    // Erased last, since removeCollider goes through recordOf, which would create the entry again.
    m_records.erase(collider);
  } else if (auto* rb = dynamic_cast<const Rigidbody*>(&c)) {
    if (actorOf(*rb)) removeBody(const_cast<Rigidbody&>(*rb));
  } else if (auto* v = dynamic_cast<const VehicleController*>(&c)) {
    removeVehicle(const_cast<VehicleController&>(*v));
    m_vehicleStates.erase(v);
  } else if (auto* w = dynamic_cast<const VehicleWheel*>(&c)) {
    m_wheels.erase(w);
  }
}

// Uses find instead of recordOf so that asking about an unknown collider adds no record.
Actor* Scene::actorOf(const Collider& c) const {
  auto it = m_records.find(&c);
  return it == m_records.end() ? nullptr : it->second.actor;
}

Actor* Scene::actorOf(const Rigidbody& rb) const {
  auto it = m_bodyActors.find(&rb);
  return it == m_bodyActors.end() ? nullptr : it->second;
}

int Scene::childIndexOf(const Collider& c) const {
  auto it = m_records.find(&c);
  return it == m_records.end() ? -1 : it->second.childIndex;
}

btRigidBody* Scene::dynamicBody(const Rigidbody& rb) {
  Actor* a = actorOf(rb);
  // A body's actor keeps its address through sync(), so `a` stays valid. The btRigidBody may be
  // replaced by any rebuild, so callers should not hold the result across one.
  if (a && (!a->object || a->needsRebuild)) sync();
  // Tested after the sync because rebuildBody is what sets the kinematic flag; a new actor has it
  // false.
  if (!a || a->kinematic) return nullptr;
  return a->rigid();
}

VehicleState* Scene::vehicleState(const VehicleController& v) {
  auto it = m_vehicleStates.find(&v);
  return it == m_vehicleStates.end() ? nullptr : it->second.get();
}

const WheelSim* Scene::findWheelSim(const VehicleWheel& w) const {
  auto it = m_wheels.find(&w);
  return it == m_wheels.end() ? nullptr : &it->second;
}

void Scene::setGravity(Vec3 g) {
  m_gravity = g;
  m_dynamics->setGravity(toBt(g));
  // Bullet's own setGravity passes over sleeping bodies, so each body gets the new value here.
  for (auto& a : m_actors)
    if (a->kind == ActorKind::Body) applyBodySettings(*a);
}

void Scene::setLayerCollision(int a, int b, bool collide) {
  // Returns early because a real change rebuilds every object on either layer.
  if (m_layers.collides(a, b) == collide) return;
  m_layers.set(a, b, collide);
  // Re-adding the objects of both layers makes the broadphase filter again.
  for (auto& actor : m_actors) {
    if (actor->layer != a && actor->layer != b) continue;
    if (actor->kind == ActorKind::Body) {
      actor->needsRebuild = true;
      m_structureDirty = true;
    } else if (actor->collider) {
      colliderChanged(*actor->collider);
    }
  }
}

void Scene::unloaded() { m_contacts.clear(); }

// ---- structure --------------------------------------------------------------

Rigidbody* Scene::ownerOf(const Collider& c) const {
  // Starts at the collider's own object and climbs, so the nearest registered Rigidbody wins. One
  // that is not registered is passed over, and the collider may then join a body farther up.
  for (const GameObject* g = &c.gameObject(); g; g = g->parentObject())
    for (auto& comp : g->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && actorOf(*rb)) return rb;
  return nullptr;
}

ActorKind Scene::kindFor(const Collider& c, const Rigidbody* owner) const {
  // The order of the tests matters: a character stays a character even below a Rigidbody, and a
  // trigger below one gets its own object instead of joining the compound.
  if (dynamic_cast<const CharacterController*>(&c)) return ActorKind::Character;
  if (c.isTrigger()) return ActorKind::Trigger;
  return owner ? ActorKind::Body : ActorKind::Static;
}

// Clears the record before the actor can be freed. A body outlives the loss of one collider and is
// only marked for a rebuild; the other kinds stand for a single collider and go with it.
void Scene::detachCollider(Collider& c) {
  ColliderRecord& r = recordOf(c);
  Actor* a = r.actor;
  if (!a) return;
  r.actor = nullptr;
  r.childIndex = -1;
  if (a->kind == ActorKind::Body) {
    a->needsRebuild = true;
    m_structureDirty = true;
  } else {
    destroyActor(a);
  }
}

// Frees the actor as well as its object, so records and m_bodyActors must no longer point to it
// when this is called.
void Scene::destroyActor(Actor* a) {
  if (a->object) {
    if (btRigidBody* b = a->rigid()) m_dynamics->removeRigidBody(b);
    else m_dynamics->removeCollisionObject(a->object.get());
  }
  auto it = std::find_if(m_actors.begin(), m_actors.end(), [a](auto& p) { return p.get() == a; });
  if (it != m_actors.end()) m_actors.erase(it);
}

void Scene::reportShapeError(const Collider& c, const std::string& err) {
  // insert reports false for a collider already in the set, so a bad shape is logged once until
  // the collider is changed or added again.
  if (!m_failed.insert(&c).second) return;
  Debug::logError(c, err + "; the collider is left out of physics");
}

void Scene::buildSingle(Collider& c, ActorKind kind, Rigidbody* owner) {
  auto a = std::make_unique<Actor>();
  a->kind = kind;
  a->collider = &c;
  a->body = kind == ActorKind::Trigger ? owner : nullptr;
  a->shapes.resize(1);
  Transform& t = c.transform();
  std::string err = buildShape(c, t.lossyScale(), false, a->shapes[0]);
  if (!err.empty()) {
    reportShapeError(c, err);
    // The record keeps a null actor and the collider is now in m_failed, which together stop
    // sync() from trying again on each pass.
    return;
  }
  auto obj = std::make_unique<btCollisionObject>();
  obj->setCollisionShape(a->shapes[0].shape.get());
  obj->setWorldTransform(frameOf(t) * a->shapes[0].local);
  obj->setFriction(c.friction());
  obj->setRestitution(c.bounciness());
  // Lets actorOf lead from a Bullet hit back to the actor. The actor lives on the heap, so moving
  // its unique_ptr into m_actors leaves this address valid.
  obj->setUserPointer(a.get());
  int flags = obj->getCollisionFlags();
  switch (kind) {
    case ActorKind::Trigger:
      flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
      // A trigger owned by a body travels with it and counts as kinematic; one without an owner is
      // static.
      flags |= owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
      a->group = kGroupTrigger, a->mask = kMaskTrigger;
      break;
    case ActorKind::Character:
      flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
      a->group = kGroupCharacter, a->mask = kMaskCharacter;
      break;
    default:
      flags |= btCollisionObject::CF_STATIC_OBJECT;
      // Without this flag Bullet would not call adjustGroundContact for the shape.
      if (a->shapes[0].edges) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
      a->group = kGroupStatic, a->mask = kMaskStatic;
      break;
  }
  obj->setCollisionFlags(flags);
  // Ground and fixed triggers rest, as Bullet's own static bodies do, so the
  // step leaves their bounds alone; the sync below renews them when game code moves one.
  if (kind == ActorKind::Static || (kind == ActorKind::Trigger && !owner)) obj->setActivationState(ISLAND_SLEEPING);
  a->layer = c.gameObject().layer();
  // Stamped with the transform just used, so the syncActor pass that follows sees no move.
  a->version = t.worldVersion();
  m_dynamics->addCollisionObject(obj.get(), a->group, a->mask);
  a->object = std::move(obj);
  ColliderRecord& r = recordOf(c);
  r.actor = a.get();
  r.childIndex = 0;
  m_actors.push_back(std::move(a));
}

// Builds the body's Bullet object anew from the colliders whose record points to this actor.
// Velocities are carried over through a.motion, and the actor itself stays, so pointers to it
// remain valid.
void Scene::rebuildBody(Actor& a) {
  Rigidbody& rb = *a.body;
  if (a.object) {
    if (!a.kinematic) {
      a.motion.velocity = toVec(a.rigid()->getLinearVelocity());
      a.motion.angularVelocity = toVec(a.rigid()->getAngularVelocity());
    }
    // Must come before the shapes and the compound are replaced below, as the old object still
    // refers to them.
    m_dynamics->removeRigidBody(a.rigid());
    a.object.reset();
  }
  a.needsRebuild = false;
  a.children.clear();
  a.childVersions.clear();
  a.shapes.clear();
  a.compound = std::make_unique<btCompoundShape>(true);

  Transform& t = rb.transform();
  a.builtScale = t.lossyScale();
  // The offset is scaled with the object: a centre of mass at (0, -0.5, 0) under scale 2 gives (0,
  // -1, 0). Bullet's body frame sits there, with the object's rotation.
  a.comOffset = btTransform(btQuaternion::getIdentity(), toBt(rb.centerOfMass() * a.builtScale));
  const btTransform bodyFrame = frameOf(t) * a.comOffset;
  const btTransform toBody = bodyFrame.inverse();
  float friction = -1, restitution = 0;
  for (Collider* c : m_colliders) {
    ColliderRecord& r = recordOf(*c);
    if (r.actor != &a) continue;
    ShapeHolder h;
    std::string err = buildShape(*c, c->transform().lossyScale(), true, h);
    if (!err.empty()) {
      reportShapeError(*c, err);
      // The record still points to this actor, so sync() counts the collider as placed. A later
      // rebuild of the body tries the shape again.
      r.childIndex = -1;
      continue;
    }
    // Takes the shape from its collider's frame to the world and from there into the body frame.
    // The raw pointer stays good when `h` is moved below, because the shape is on the heap.
    a.compound->addChildShape(toBody * frameOf(c->transform()) * h.local, h.shape.get());
    // This index is the same in children, childVersions, shapes and the compound. colliderAt and
    // syncActor rely on the four staying in step, so a failed shape must be skipped in all of
    // them.
    r.childIndex = static_cast<int>(a.children.size());
    a.children.push_back(c);
    a.childVersions.push_back(c->transform().worldVersion());
    // The body has one friction and one restitution, the highest among its children: 0.4 and 0.9
    // give 0.9. The start value of -1 marks a body with no usable collider, which gets 0.6.
    friction = std::max(friction, c->friction());
    restitution = std::max(restitution, c->bounciness());
    a.shapes.push_back(std::move(h));
  }
  if (friction < 0) friction = 0.6f;

  const bool kin = rb.isKinematic();
  // Bullet treats a mass of zero as immovable, so a simulated body needs a lower limit.
  const float mass = std::max(Rigidbody::kMinMass, rb.mass());
  btVector3 inertia(0, 0, 0);
  if (!kin) {
    // An empty compound has no extent to work an inertia out from, so a mass of 10 simply gives 1
    // about each axis.
    if (a.children.empty()) inertia = btVector3(1, 1, 1) * (mass * 0.1f);
    else a.compound->calculateLocalInertia(mass, inertia);
  }
  btRigidBody::btRigidBodyConstructionInfo ci(kin ? 0.0f : mass, nullptr, a.compound.get(), inertia);
  ci.m_startWorldTransform = bodyFrame;
  ci.m_friction = friction;
  ci.m_restitution = restitution;
  auto body = std::make_unique<btRigidBody>(ci);
  body->setUserPointer(&a);
  if (kin) {
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body->setActivationState(DISABLE_DEACTIVATION);
    a.motion = BodyMotion{};
  } else {
    // A body let go from kinematic starts at rest.
    if (a.kinematic) a.motion = BodyMotion{};
    body->setLinearVelocity(toBt(a.motion.velocity));
    body->setAngularVelocity(toBt(a.motion.angularVelocity));
    // The vehicle kit drives its chassis every step; it must never sleep.
    if (rb.getComponent<VehicleController>()) body->setActivationState(DISABLE_DEACTIVATION);
  }
  if (!kin && !a.children.empty()) {
    // Thin or fast bodies (a loose gate, a flying crate) must not pass
    // through the ground between two steps.
    btVector3 lo, hi;
    a.compound->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 ext = hi - lo;
    // With a thinnest side of 0.2 the threshold is 0.1 and the swept sphere's radius 0.09: moving
    // more than 0.1 in one step triggers the sweep. Sides under 0.01 count as 0.01.
    const float r = 0.5f * std::max(0.01f, std::min({ext.x(), ext.y(), ext.z()}));
    body->setCcdMotionThreshold(r);
    body->setCcdSweptSphereRadius(r * 0.9f);
  }
  // Set only now, because the code above still needs to know whether the previous build was
  // kinematic.
  a.kinematic = kin;
  a.group = kin ? kGroupKinematic : kGroupBody;
  // A body without shapes gets an empty mask, so it pairs with nothing.
  a.mask = a.children.empty() ? 0 : kin ? kMaskKinematic : kMaskBody;
  a.layer = rb.gameObject().layer();
  a.version = t.worldVersion();
  m_dynamics->addRigidBody(body.get(), a.group, a.mask);
  a.object = std::move(body);
  // Comes after addRigidBody, which gives a simulated body the world's gravity and would undo a
  // switched-off one, and after a.object is set, which rigid() reads.
  applyBodySettings(a);
}

void Scene::applyBodySettings(Actor& a) {
  btRigidBody* b = a.rigid();
  if (!b) return;
  if (a.body->useGravity()) {
    b->setFlags(b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    b->setGravity(toBt(m_gravity));
  } else {
    // The flag keeps Bullet from handing the world's gravity back to this body later; the zero
    // clears what it already has.
    b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b->setGravity(btVector3(0, 0, 0));
  }
}

// The first pass settles the structure and then copies transforms. That copying can find a new
// layer or scale, which needs a rebuild, so the second pass handles the structure once more.
void Scene::sync() {
  for (int pass = 0; pass < 2; ++pass) {
    if (m_structureDirty) {
      // Cleared before the loop because detachCollider may raise it again; the next pass then
      // finds the colliders already in place.
      m_structureDirty = false;
      for (Collider* c : m_colliders) {
        Rigidbody* owner = ownerOf(*c);
        const ActorKind kind = kindFor(*c, owner);
        ColliderRecord& r = recordOf(*c);
        Actor* cur = r.actor;
        // Bodies and triggers must also keep the same owner. Static colliders and characters do
        // not depend on one.
        const bool same = cur && !r.shapeDirty && cur->kind == kind &&
                          (kind == ActorKind::Body || kind == ActorKind::Trigger ? cur->body == owner : true);
        if (same) continue;
        if (!cur && !r.shapeDirty && m_failed.count(c)) continue;
        detachCollider(*c);
        r.shapeDirty = false;
        if (kind == ActorKind::Body) {
          Actor* body = actorOf(*owner);
          r.actor = body;
          // Only marked here and built after the loop, so a body that gains ten colliders is
          // rebuilt once, with all of them assigned.
          body->needsRebuild = true;
        } else {
          buildSingle(*c, kind, owner);
        }
      }
      for (size_t i = 0; i < m_actors.size(); ++i)
        if (m_actors[i]->kind == ActorKind::Body && m_actors[i]->needsRebuild) rebuildBody(*m_actors[i]);
    }
    if (pass == 0)
      for (auto& a : m_actors) syncActor(*a);
  }
}

void Scene::syncActor(Actor& a) {
  if (!a.object) return;
  // A layer changed by game code: rebuild so the pair filter sees it.
  const int layer = a.kind == ActorKind::Body ? a.body->gameObject().layer() : a.collider->gameObject().layer();
  if (layer != a.layer) {
    if (a.kind == ActorKind::Body) {
      a.needsRebuild = true;
      m_structureDirty = true;
    } else {
      colliderChanged(*a.collider);
    }
    return;
  }
  if (a.kind != ActorKind::Body) {
    Transform& t = a.collider->transform();
    if (t.worldVersion() == a.version) return;
    a.version = t.worldVersion();
    // The scale is baked into the shape, so a new one needs a new shape and not just a new
    // transform.
    if (t.lossyScale() != a.shapes[0].scale) {
      colliderChanged(*a.collider);
      return;
    }
    // A sphere turning about its centre (a spinning diamond's trigger) keeps its
    // bounds; one about its object's origin is placed by the position alone.
    const ShapeHolder& shape = a.shapes[0];
    const bool sphere = shape.shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    const btVector3& placed = a.object->getWorldTransform().getOrigin();
    if (sphere && shape.local.getOrigin().isZero() && (toBt(t.position()) - placed).length2() < 1e-12f) return;
    const btTransform f = frameOf(t) * shape.local;
    if (sphere && (f.getOrigin() - placed).length2() < 1e-12f) return;
    a.object->setWorldTransform(f);
    m_dynamics->updateSingleAabb(a.object.get());
    // A trigger moved onto a body at rest must still find it: awake for the next steps.
    if (a.kind == ActorKind::Trigger && !a.body) {
      a.stillSteps = 0;
      a.object->forceActivationState(ACTIVE_TAG);
    }
    return;
  }
  Transform& t = a.body->transform();
  btRigidBody* b = a.rigid();
  if (t.worldVersion() != a.version) {
    a.version = t.worldVersion();
    if (t.lossyScale() != a.builtScale) {
      a.needsRebuild = true;
      m_structureDirty = true;
      return;
    }
    const btTransform f = frameOf(t) * a.comOffset;
    if (a.kinematic) {
      a.stillSteps = 0;
      if (b->getActivationState() == ISLAND_SLEEPING) b->forceActivationState(DISABLE_DEACTIVATION);
      // Bullet takes a kinematic body's velocity from the gap between its interpolation transform
      // and this one: 0.1 in a step of 0.02 gives 5 per second. After a jump beyond
      // kTeleportDistance both are set alike, so the velocity is zero.
      b->setWorldTransform(f);
      if ((f.getOrigin() - b->getInterpolationWorldTransform().getOrigin()).length() > kTeleportDistance)
        b->setInterpolationWorldTransform(f);
    } else {
      // Moves a simulated body without touching its velocity. It is woken because a sleeping body
      // would hang at the new place.
      b->setCenterOfMassTransform(f);
      b->activate(true);
    }
    m_dynamics->updateSingleAabb(b);
  }
  // Colliders on children moved by game code relative to the body. One on the body's own
  // object moves with it and never relative to it.
  std::optional<btTransform> toBody;
  for (size_t i = 0; i < a.children.size(); ++i) {
    Transform& ct = a.children[i]->transform();
    if (ct.worldVersion() == a.childVersions[i]) continue;
    a.childVersions[i] = ct.worldVersion();
    if (&ct == &t) continue;
    if (!toBody) toBody = (frameOf(t) * a.comOffset).inverse();
    if (ct.lossyScale() != a.shapes[i].scale) {
      a.needsRebuild = true;
      m_structureDirty = true;
      continue;
    }
    const btTransform rel = *toBody * frameOf(ct) * a.shapes[i].local;
    // A child's version also changes when its parent moves, though its place in the body does not.
    // The comparison spares the compound an update in that case.
    if (!sameFrame(rel, a.compound->getChildTransform(static_cast<int>(i)))) {
      a.compound->updateChildTransform(static_cast<int>(i), rel, true);
      m_dynamics->updateSingleAabb(b);
    }
  }
}

// Held traffic, parked platforms and fixed triggers: Bullet takes their velocity and renews their
// bounds every step while they are awake, and keeps them among the moving objects of the
// broadphase. A kinematic body's velocity is zero after one still step.
void Scene::restStill() {
  for (auto& ap : m_actors) {
    Actor& a = *ap;
    const bool movedByGameCode = a.kind == ActorKind::Body ? a.kinematic : a.kind == ActorKind::Trigger && !a.body;
    if (!movedByGameCode || !a.object) continue;
    // syncActor resets the count on a move. Moved before step 10, the object has count 1 after it
    // and 2 after step 11, and sleeps from step 12 on. Testing for exactly 2 forces the state only
    // once.
    if (++a.stillSteps == 2) a.object->forceActivationState(ISLAND_SLEEPING);
  }
}

void Scene::writeBack() {
  for (auto& ap : m_actors) {
    Actor& a = *ap;
    // Kinematic bodies are placed by game code, and sleeping ones have not moved, so neither is
    // written.
    if (a.kind != ActorKind::Body || !a.object || a.kinematic || !a.object->isActive()) continue;
    // Undoes the centre of mass offset to get from Bullet's body frame back to the object's frame.
    const btTransform f = a.rigid()->getWorldTransform() * a.comOffset.inverse();
    Transform& t = a.body->transform();
    t.setPositionAndRotation(toVec(f.getOrigin()), toQuat(f.getRotation()));
    // Without the new stamps here and on the children, the next sync would take this write for a
    // move by game code, set the body again and keep it awake.
    a.version = t.worldVersion();
    for (size_t i = 0; i < a.children.size(); ++i) a.childVersions[i] = a.children[i]->transform().worldVersion();
  }
}

// ---- the step ---------------------------------------------------------------

void Scene::step(float dt) {
  // Game code's moves and structure changes go in before Bullet runs. Its substep limit of 0 makes
  // it take one step of exactly dt.
  sync();
  ++m_steps;
  for (auto& ap : m_actors) {
    Actor& a = *ap;
    btRigidBody* b = a.rigid();
    if (!b || a.kinematic) continue;
    // Set on every step because the result depends on dt as well as on the current drag.
    b->setDamping(dampingFor(a.body->drag(), dt), dampingFor(a.body->angularDrag(), dt));
  }
  // Vehicles that lost their body this step are skipped by their own checks.
  std::vector<VehicleController*> vehicles = m_vehicles;
  // Loops over the copy, so a change to m_vehicles during these calls does not disturb the
  // iteration. addVehicle has already made each state.
  for (VehicleController* v : vehicles) m_vehicleStates[v]->beforeStep(*this, *v, dt);
  // An empty world has nothing to simulate: skip the solver's fixed cost.
  if (m_dynamics->getNumCollisionObjects() > 0) m_dynamics->stepSimulation(dt, 0, dt);
  // Runs after the simulation, so a body now on its second still step has had its velocity brought
  // to zero before it sleeps.
  restStill();
  writeBack();
  for (VehicleController* v : vehicles) m_vehicleStates[v]->afterStep(*this, *v, dt);
  m_contacts.update(*m_dispatcher, [this](const Collider& c) { return recordOf(c).serial; });
  // Hooks run last: they see the transforms just written back, and components they add or remove
  // cannot disturb the loops above.
  m_contacts.deliver(m_world);
}

}  // namespace rl::physics_detail
