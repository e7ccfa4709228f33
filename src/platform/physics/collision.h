// What the collision hook receives: the other collider with its object,
// the contact points and the relative velocity at the time of contact.
#pragma once

#include <vector>

#include "platform/engine/gameobject.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace rl {

class Collider;
class Rigidbody;

struct ContactPoint {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 1, 0};  // pointing from the other collider to this one
  float separation = 0;  // negative when penetrating
};

struct Collision {
  Ref<Collider> collider;      // the other collider
  Ref<Collider> thisCollider;  // the receiver's own collider in this contact
  Vec3 relativeVelocity{0, 0, 0};
  std::vector<ContactPoint> contacts;

  GameObject* gameObject() const;
  Transform* transform() const;
  Rigidbody* rigidbody() const;
  const std::string& tag() const;
};

}  // namespace rl
