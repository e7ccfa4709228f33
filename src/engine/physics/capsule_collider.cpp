/*
 * Registers the capsule's fields and stores its radius, height and axis as given, without range
 * checks. Each setter calls shapeChanged by itself, so setting all three reports three changes.
 */
#include "platform/physics/capsule_collider.h"

namespace rl {

void CapsuleCollider::reflect(ClassBuilder<CapsuleCollider>& c) {
  reflectCommon(c);
  c.field("radius", &CapsuleCollider::m_radius)
      .field("height", &CapsuleCollider::m_height)
      .field("direction", &CapsuleCollider::m_direction);
}

void CapsuleCollider::setRadius(float r) {
  m_radius = r;
  shapeChanged();
}

void CapsuleCollider::setHeight(float h) {
  m_height = h;
  shapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
  m_direction = axis;
  shapeChanged();
}

}  // namespace rl
