/*
 * Turns a physics contact into a named operation on a game object, set up from scene data. awake()
 * translates the event word into an enum once; the three contact callbacks all go through
 * deliver(), which filters by event and tag before it sends the message.
 */
#include "platform/physics/contact_message.h"

#include "platform/engine/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"

namespace rl {

void ContactMessage::reflect(ClassBuilder<ContactMessage>& c) {
  c.field("on", &ContactMessage::m_on)
      .field("tag", &ContactMessage::m_tag)
      .field("op", &ContactMessage::m_op)
      .field("target", &ContactMessage::m_target);
}

void ContactMessage::awake() {
  if (m_on == "collisionEnter") m_event = On::CollisionEnter;
  else if (m_on == "triggerEnter") m_event = On::TriggerEnter;
  else if (m_on == "triggerExit") m_event = On::TriggerExit;
  else {
    // deliver() is never called with Unknown, so a misspelt word leaves the component inactive
    // after this one error.
    m_event = On::Unknown;
    Debug::logError(*this, "'on' is \"" + m_on +
                    "\"; expected collisionEnter, triggerEnter or triggerExit");
  }
  if (m_op.empty()) Debug::logError(*this, "no operation named in 'op'");
}

void ContactMessage::onCollisionEnter(Collision& collision) { deliver(On::CollisionEnter, collision.tag()); }
void ContactMessage::onTriggerEnter(Collider& other) { deliver(On::TriggerEnter, other.tag()); }
void ContactMessage::onTriggerExit(Collider& other) { deliver(On::TriggerExit, other.tag()); }

void ContactMessage::deliver(On event, const std::string& otherTag) {
  // An empty tag accepts every object; with tag "Player", a contact tagged "Crate" stops here.
  if (event != m_event || m_op.empty() || (!m_tag.empty() && otherTag != m_tag)) return;
  // With no target set, the message goes to the component's own object.
  GameObject* target = m_target ? m_target.get() : &gameObject();
  if (target->sendMessage(m_op) == 0)
    Debug::logWarning("ContactMessage on '" + gameObject().path() + "': no component of '" + target->path() +
                      "' has the operation " + m_op);
}

}  // namespace rl
