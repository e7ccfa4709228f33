/*
 * Reads details of what was hit through the collision's collider handle, giving null or an empty
 * tag when the handle yields no collider.
 */
#include "platform/physics/collision.h"

#include "platform/physics/collider.h"

namespace rl {

GameObject* Collision::gameObject() const {
  Collider* c = collider.get();
  return c ? &c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
  Collider* c = collider.get();
  return c ? &c->transform() : nullptr;
}

Rigidbody* Collision::rigidbody() const {
  Collider* c = collider.get();
  return c ? c->attachedRigidbody() : nullptr;
}

const std::string& Collision::tag() const {
  // The tag goes out by reference, so the fallback must outlive the call.
  static const std::string kNone;
  Collider* c = collider.get();
  return c ? c->tag() : kNone;
}

}  // namespace rl
