// Base of every collision shape on an object. Without a Rigidbody on the
// object or a parent the collider is static; moving its transform moves it.
// Common scene fields: isTrigger, center, friction, bounciness.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/reflect.h"
#include "platform/physics/physics_types.h"

namespace rl {

class Rigidbody;

class Collider : public Component {
 public:
  bool isTrigger() const { return m_isTrigger; }
  void setTrigger(bool trigger);
  // Offset of the shape in the object's local space.
  Vec3 center() const { return m_center; }
  void setCenter(Vec3 c);
  float friction() const { return m_friction; }
  void setFriction(float f);
  float bounciness() const { return m_bounciness; }
  void setBounciness(float b);
  // The body this collider moves with, or nullptr when static.
  Rigidbody* attachedRigidbody() const;
  // World-space bounds of the shape as the physics scene last saw it.
  void bounds(Vec3& min, Vec3& max) const;

  void onEnable() override;
  void onDisable() override;
  ~Collider() override;

 protected:
  Collider() = default;
  // Tells the physics scene that the shape's size or kind changed.
  void shapeChanged();
  template <class T>
  static void reflectCommon(ClassBuilder<T>& c) {
    c.field("isTrigger", static_cast<bool T::*>(&Collider::m_isTrigger))
        .field("center", static_cast<Vec3 T::*>(&Collider::m_center))
        .field("friction", static_cast<float T::*>(&Collider::m_friction))
        .field("bounciness", static_cast<float T::*>(&Collider::m_bounciness));
  }

  bool m_isTrigger = false;
  Vec3 m_center{0, 0, 0};
  float m_friction = 0.6f;
  float m_bounciness = 0;
};

}  // namespace rl
