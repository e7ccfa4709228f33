/*
 * Turns Bullet's contact manifolds into enter and exit events and calls the matching component
 * hooks. update lists the collider pairs that touch now, compares them with m_touching from the
 * update before and queues the differences; colliderRemoved adds exits for a collider that goes
 * away; deliver empties the queue and runs the hooks. m_touching must stay sorted by serial pair,
 * because the comparison walks both lists side by side.
 */
#include "backends/physics/contact_tracker.h"

#include <algorithm>

#include "backends/physics/actor.h"
#include "backends/physics/bt_convert.h"
#include "engine/world.h"

namespace rl::physics_detail {

namespace {

constexpr size_t kMaxPoints = 4;

// The sort and the comparison of old and new pairs must share this order, first serial before
// second.
bool keyLess(uint64_t a1, uint64_t b1, uint64_t a2, uint64_t b2) { return a1 != a2 ? a1 < a2 : b1 < b2; }

// Receivers of a hook for one side: the collider's object, then the object
// of the body it moves with when that is another object.
std::vector<Ref<Component>> receivers(const Collider& c) {
  // Collected up front as Refs, so a hook that changes a component list does not disturb the loop
  // that calls the hooks.
  std::vector<Ref<Component>> out;
  for (auto& comp : c.gameObject().components()) out.emplace_back(comp.get());
  if (Rigidbody* rb = c.attachedRigidbody(); rb && &rb->gameObject() != &c.gameObject())
    for (auto& comp : rb->gameObject().components()) out.emplace_back(comp.get());
  return out;
}

Vec3 velocityOf(const Collider& c) {
  Rigidbody* rb = c.attachedRigidbody();
  return rb ? rb->velocity() : Vec3(0, 0, 0);
}

}  // namespace

void ContactTracker::update(btDispatcher& dispatcher, const std::function<uint64_t(const Collider&)>& serialOf) {
  std::vector<Pair> now;
  const int n = dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    if (m->getNumContacts() == 0) continue;
    Actor* aa = actorOf(m->getBody0());
    Actor* ab = actorOf(m->getBody1());
    if (!aa || !ab) continue;
    const bool trigger = aa->kind == ActorKind::Trigger || ab->kind == ActorKind::Trigger;
    if (aa->kind == ActorKind::Trigger && ab->kind == ActorKind::Trigger) continue;
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      // A trigger counts only real overlap, not the contact margin.
      if (trigger && pt.getDistance() > 0) continue;
      Collider* ca = aa->colliderAt(pt.m_index0);
      Collider* cb = ab->colliderAt(pt.m_index1);
      if (!ca || !cb || ca == cb) continue;
      Pair p;
      p.trigger = trigger;
      ContactPoint cp;
      cp.point = toVec(pt.getPositionWorldOnB());
      cp.normal = toVec(pt.m_normalWorldOnB);  // from b towards a
      cp.separation = pt.getDistance();
      const uint64_t sa = serialOf(*ca), sb = serialOf(*cb);
      // The lower serial becomes side a, so a pair has one key whichever way Bullet reports it:
      // serials 7 and 3 give ka 3, kb 7. Swapping the sides also flips the normal, which keeps it
      // pointing from b towards a.
      if (sa < sb) {
        p.ka = sa, p.kb = sb, p.a = ca, p.b = cb;
      } else {
        p.ka = sb, p.kb = sa, p.a = cb, p.b = ca;
        cp.normal = -cp.normal;
      }
      p.points.push_back(cp);
      now.push_back(std::move(p));
    }
  }
  std::stable_sort(now.begin(), now.end(), [](const Pair& x, const Pair& y) { return keyLess(x.ka, x.kb, y.ka, y.kb); });
  // Merge the points of one pair.
  std::vector<Pair> merged;
  for (auto& p : now) {
    if (!merged.empty() && merged.back().ka == p.ka && merged.back().kb == p.kb) {
      // Each unmerged entry holds exactly one point, so points[0] is all of it. Points beyond
      // kMaxPoints are dropped.
      if (merged.back().points.size() < kMaxPoints) merged.back().points.push_back(p.points[0]);
      continue;
    }
    merged.push_back(std::move(p));
  }

  std::vector<Event> exits, enters, hits;
  size_t i = 0, j = 0;
  // Walks both sorted lists once. With old pairs (1,2), (3,4) and new pairs (3,4), (5,6), the
  // first has ended, the second goes on without an event and the third is new.
  while (i < m_touching.size() || j < merged.size()) {
    const bool takeOld = j == merged.size() ||
                         (i < m_touching.size() && keyLess(m_touching[i].ka, m_touching[i].kb, merged[j].ka, merged[j].kb));
    const bool takeNew = i == m_touching.size() ||
                         (j < merged.size() && keyLess(merged[j].ka, merged[j].kb, m_touching[i].ka, m_touching[i].kb));
    if (takeOld) {
      // Only triggers report an end; a solid pair that parts leaves without an event.
      if (m_touching[i].trigger) exits.push_back({Kind::TriggerExit, m_touching[i]});
      ++i;
    } else if (takeNew) {
      if (merged[j].trigger) enters.push_back({Kind::TriggerEnter, merged[j]});
      else hits.push_back({Kind::CollisionEnter, merged[j]});
      ++j;
    } else {
      ++i, ++j;
    }
  }
  m_touching = std::move(merged);
  // Exits are queued before trigger enters, and those before collisions, each group in serial
  // order.
  for (auto* list : {&exits, &enters, &hits})
    for (auto& e : *list) m_queue.push_back(std::move(e));
}

void ContactTracker::colliderRemoved(uint64_t s) {
  for (size_t i = 0; i < m_touching.size();) {
    if (m_touching[i].ka == s || m_touching[i].kb == s) {
      // Queued here because the pair leaves m_touching, so the next update could no longer notice
      // its end.
      if (m_touching[i].trigger) m_queue.push_back({Kind::TriggerExit, m_touching[i]});
      m_touching.erase(m_touching.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

void ContactTracker::clear() {
  m_touching.clear();
  m_queue.clear();
}

void ContactTracker::deliver(World& world) {
  // Hooks may add or remove colliders (and so queue more exits): take the
  // queue as it stands and leave later ones for the next step.
  std::vector<Event> events = std::move(m_queue);
  // A moved-from vector is not guaranteed to be empty, so it is cleared before hooks can queue
  // more.
  m_queue.clear();
  for (const Event& e : events) deliverPair(world, e);
}

void ContactTracker::deliverPair(World& world, const Event& e) {
  Collider* a = e.pair.a.get();
  Collider* b = e.pair.b.get();
  if (!a || !b) return;  // one side was destroyed: the contact is dropped
  // Trigger side first, then the other collider.
  bool aFirst = true;
  if (e.kind != Kind::CollisionEnter) aFirst = a->isTrigger() || !b->isTrigger();
  const Ref<Collider> first = aFirst ? e.pair.a : e.pair.b;
  const Ref<Collider> second = aFirst ? e.pair.b : e.pair.a;
  for (int side = 0; side < 2; ++side) {
    const Ref<Collider>& self = side == 0 ? first : second;
    const Ref<Collider>& other = side == 0 ? second : first;
    // Checked again for each side, as hooks of the first side may have destroyed either collider.
    if (!self || !other) return;
    Collision col;
    if (e.kind == Kind::CollisionEnter) {
      col.collider = other;
      col.thisCollider = self;
      // Read at delivery, so it reflects the velocities at that time, earlier hooks included. It
      // is the other side's velocity as seen from self and changes sign between the two sides.
      col.relativeVelocity = velocityOf(*other) - velocityOf(*self);
      const bool selfIsA = self.get() == e.pair.a.get();
      for (const ContactPoint& p : e.pair.points) {
        ContactPoint q = p;
        // Stored normals point from b towards a; flipping for b makes each side see a normal that
        // points from the other collider towards itself.
        if (!selfIsA) q.normal = -q.normal;
        col.contacts.push_back(q);
      }
    }
    for (const Ref<Component>& r : receivers(*self)) {
      Component* c = r.get();
      Collider* o = other.get();
      if (!o) return;
      // Tested just before each call, since an earlier hook may have destroyed or disabled this
      // component.
      if (!c || !c->isActiveAndEnabled()) continue;
      switch (e.kind) {
        case Kind::TriggerEnter: world.guarded(*c, "onTriggerEnter", [&] { c->onTriggerEnter(*o); }); break;
        case Kind::TriggerExit: world.guarded(*c, "onTriggerExit", [&] { c->onTriggerExit(*o); }); break;
        case Kind::CollisionEnter: world.guarded(*c, "onCollisionEnter", [&] { c->onCollisionEnter(col); }); break;
      }
    }
  }
}

}  // namespace rl::physics_detail
