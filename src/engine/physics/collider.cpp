/*
 * Passes a collider's enabling, disabling, destruction and changes on to its physics backend, and
 * does without when there is none. Setters store their value first and then call shapeChanged,
 * which reports only while the collider is active and enabled.
 */
#include "platform/physics/collider.h"

#include "engine/physics/physics_backend.h"

namespace rl {

void Collider::onEnable() {
  if (auto* p = PhysicsBackend::of(*this)) p->addCollider(*this);
}

void Collider::onDisable() {
  if (auto* p = PhysicsBackend::of(*this)) p->removeCollider(*this);
}

Collider::~Collider() {
  if (auto* p = PhysicsBackend::of(*this)) p->forget(*this);
}

void Collider::shapeChanged() {
  if (!isActiveAndEnabled()) return;
  if (auto* p = PhysicsBackend::of(*this)) p->colliderChanged(*this);
}

void Collider::setTrigger(bool trigger) {
  if (trigger == m_isTrigger) return;
  m_isTrigger = trigger;
  shapeChanged();
}

void Collider::setCenter(Vec3 c) {
  if (c == m_center) return;
  m_center = c;
  shapeChanged();
}

void Collider::setFriction(float f) {
  // NaN also ends up as 0, since it fails the comparison.
  m_friction = f > 0 ? f : 0;
  shapeChanged();
}

void Collider::setBounciness(float b) {
  m_bounciness = b > 0 ? b : 0;
  shapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
  // A filled optional is final even when it holds nullptr; only an empty one leads to the search
  // up the parents.
  if (auto* p = PhysicsBackend::of(*this))
    if (std::optional<Rigidbody*> body = p->attachedBody(*this)) return *body;
  for (const GameObject* g = &gameObject(); g; g = g->parentObject())
    if (auto* rb = g->getComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

void Collider::bounds(Vec3& min, Vec3& max) const {
  // Without a backend the bounds are just this point.
  min = max = transform().position();
  if (auto* p = PhysicsBackend::of(*this)) p->bounds(*this, min, max);
}

}  // namespace rl
