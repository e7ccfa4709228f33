/*
 * Registers the box's fields and reports every size set, even an unchanged one, through
 * shapeChanged.
 */
#include "platform/physics/box_collider.h"

namespace rl {

void BoxCollider::reflect(ClassBuilder<BoxCollider>& c) {
  reflectCommon(c);
  c.field("size", &BoxCollider::m_size);
}

void BoxCollider::setSize(Vec3 s) {
  m_size = s;
  shapeChanged();
}

}  // namespace rl
