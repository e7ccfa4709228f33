// A capsule collision shape. Scene data: "CapsuleCollider" with radius,
// height (end to end) and direction (0 = x, 1 = y, 2 = z axis).
#pragma once

#include "platform/physics/collider.h"

namespace rl {

class CapsuleCollider final : public Collider {
 public:
  float radius() const { return m_radius; }
  void setRadius(float r);
  float height() const { return m_height; }
  void setHeight(float h);
  int direction() const { return m_direction; }
  void setDirection(int axis);
  static void reflect(ClassBuilder<CapsuleCollider>& c);

 private:
  float m_radius = 0.5f;
  float m_height = 2;
  int m_direction = 1;
};

}  // namespace rl
