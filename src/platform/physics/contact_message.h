// Lets scene data call an operation when its object's colliders meet
// another: on a collision or a trigger contact with an object of the given
// tag (any tag when empty), the named operation is sent by message to the
// target object (this object when not set).
// Scene data: "ContactMessage" with on ("collisionEnter", "triggerEnter" or
// "triggerExit"), tag, op, target.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/gameobject.h"
#include "platform/engine/reflect.h"

namespace rl {

class ContactMessage final : public Component {
 public:
  void awake() override;
  void onCollisionEnter(Collision& collision) override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  static void reflect(ClassBuilder<ContactMessage>& c);

 private:
  enum class On { CollisionEnter, TriggerEnter, TriggerExit, Unknown };
  void deliver(On event, const std::string& otherTag);

  std::string m_on = "collisionEnter";
  std::string m_tag;
  std::string m_op;
  Ref<GameObject> m_target;
  On m_event = On::CollisionEnter;
};

}  // namespace rl
