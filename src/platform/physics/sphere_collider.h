// A sphere collision shape. Scene data: "SphereCollider" with radius and the
// common collider fields.
#pragma once

#include "platform/physics/collider.h"

namespace rl {

class SphereCollider final : public Collider {
 public:
  float radius() const { return m_radius; }
  void setRadius(float r);
  static void reflect(ClassBuilder<SphereCollider>& c);

 private:
  float m_radius = 0.5f;
};

}  // namespace rl
