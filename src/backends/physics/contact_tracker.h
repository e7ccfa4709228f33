// Keeps the set of touching collider pairs from one fixed step to the next
// and turns its changes into trigger enter/exit and collision enter hooks,
// delivered after the step in a fixed order (exits, then enters, then
// collisions, each by registration order of the colliders).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics.h"

namespace rl {
class World;
}

namespace rl::physics_detail {

class ContactTracker {
 public:
  // Reads the contact manifolds of the step just taken; `serialOf` gives
  // each collider's place in the event order.
  void update(btDispatcher& dispatcher, const std::function<uint64_t(const Collider&)>& serialOf);
  // A collider (by its serial) leaves the scene: its trigger contacts end now. The other
  // side hears the exit if the collider still exists at delivery.
  void colliderRemoved(uint64_t serial);
  // Runs the hooks of everything queued since the last delivery.
  void deliver(World& world);
  void clear();
  size_t touchingCount() const { return m_touching.size(); }

 private:
  enum class Kind { TriggerExit, TriggerEnter, CollisionEnter };
  struct Pair {
    uint64_t ka = 0, kb = 0;  // serials, ka < kb
    Ref<Collider> a, b;
    bool trigger = false;
    std::vector<ContactPoint> points;  // as seen from a
  };
  struct Event {
    Kind kind;
    Pair pair;
  };
  void deliverPair(World& world, const Event& e);

  std::vector<Pair> m_touching;  // sorted by (ka, kb)
  std::vector<Event> m_queue;
};

}  // namespace rl::physics_detail
