/*
 * Reports a collider's life cycle and changes to the physics scene, and answers queries from the
 * actor that stands for it. Setters store the value first and then call shapeChanged, which tells
 * the scene only while the collider is active. Without an actor, queries fall back to the object
 * hierarchy or the transform's position.
 */
#include "platform/physics/collider.h"

#include "backends/physics/bt_convert.h"
#include "backends/physics/scene_access.h"

namespace rl {

using physics_detail::ActorKind;
using physics_detail::sceneOf;

void Collider::onEnable() {
  if (auto* s = sceneOf(*this)) s->addCollider(*this);
}

void Collider::onDisable() {
  if (auto* s = sceneOf(*this)) s->removeCollider(*this);
}

Collider::~Collider() {
  if (m_actor)
    if (auto* s = sceneOf(*this)) s->removeCollider(*this);
}

void Collider::shapeChanged() {
  if (!isActiveAndEnabled()) return;
  if (auto* s = sceneOf(*this)) s->colliderChanged(*this);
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
  // The comparison also turns NaN into 0, as NaN > 0 is false.
  m_friction = f > 0 ? f : 0;
  shapeChanged();
}

void Collider::setBounciness(float b) {
  m_bounciness = b > 0 ? b : 0;
  shapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
  if (m_actor) return m_actor->kind == ActorKind::Body || m_actor->kind == ActorKind::Trigger ? m_actor->body : nullptr;
  // With no actor yet, the nearest enabled body wins, starting at the collider's own object.
  for (const GameObject* g = &gameObject(); g; g = g->parentObject())
    if (auto* rb = g->getComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

void Collider::bounds(Vec3& min, Vec3& max) const {
  min = max = transform().position();
  if (!m_actor || !m_actor->object) return;
  btVector3 lo, hi;
  const btTransform& world = m_actor->object->getWorldTransform();
  if (m_actor->kind == ActorKind::Body) {
    // The compound's box would span its other children too, so only this collider's child is
    // measured; without one the bounds stay a point.
    if (m_childIndex < 0 || !m_actor->compound) return;
    const btTransform child = world * m_actor->compound->getChildTransform(m_childIndex);
    m_actor->compound->getChildShape(m_childIndex)->getAabb(child, lo, hi);
  } else {
    m_actor->object->getCollisionShape()->getAabb(world, lo, hi);
  }
  min = physics_detail::toVec(lo);
  max = physics_detail::toVec(hi);
}

}  // namespace rl
