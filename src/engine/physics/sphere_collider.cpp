/*
 * Holds a sphere's radius and reports each new one through shapeChanged().
 */
#include "platform/physics/sphere_collider.h"

namespace rl {

void SphereCollider::reflect(ClassBuilder<SphereCollider>& c) {
  reflectCommon(c);
  c.field("radius", &SphereCollider::m_radius);
}

void SphereCollider::setRadius(float r) {
  m_radius = r;
  shapeChanged();
}

}  // namespace rl
