/*
 * Passes a component's requests on to its game object, or to the World that object belongs to,
 * which handles routines, delayed invokes and guarded calls. The component itself holds just its
 * enabled flag and links to its object and class. Those object links are followed without a null
 * check, so a component must be attached before these methods are used.
 */
#include "platform/engine/component.h"

#include "engine/world.h"
#include "platform/engine/gameobject.h"
#include "platform/engine/reflect.h"

namespace rl {

Component::~Component() = default;

Transform& Component::transform() const { return m_gameObject->transform(); }
const std::string& Component::name() const { return m_gameObject->name(); }
const std::string& Component::tag() const { return m_gameObject->tag(); }
bool Component::compareTag(std::string_view t) const { return m_gameObject->compareTag(t); }

void Component::setEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  // Set before the world is told, so code reached from the notification already reads the new
  // state.
  m_enabled = enabled;
  World::of(*m_gameObject).componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return m_enabled && m_gameObject->activeInHierarchy(); }

bool Component::call(std::string_view op, const Value& arg) {
  if (!m_class) return false;
  const OpInfo* o = m_class->findOp(op);
  if (!o) return false;
  World& w = World::of(*m_gameObject);
  // The name comes from the registered op because a string_view need not end in a null. The true
  // returned below means that the op was found and handed over, not that it succeeded.
  w.guarded(*this, o->name.c_str(), [&] { o->call(*this, arg); });
  return true;
}

RoutineHandle Component::startRoutine(Routine routine, std::string name) {
  return World::of(*m_gameObject).startRoutine(*this, std::move(routine), std::move(name));
}
void Component::stopRoutine(RoutineHandle h) { World::of(*m_gameObject).stopRoutine(*this, h); }
void Component::stopRoutine(std::string_view name) { World::of(*m_gameObject).stopRoutine(*this, name); }
void Component::stopAllRoutines() { World::of(*m_gameObject).stopRoutines(*this); }

// Makes the same world call as invokeRepeating, with -1 as the rate, so a repeating invoke given
// -1 is indistinguishable from this one.
void Component::invoke(std::string_view op, float delay) { World::of(*m_gameObject).addInvoke(*this, op, delay, -1); }
void Component::invokeRepeating(std::string_view op, float delay, float rate) {
  World::of(*m_gameObject).addInvoke(*this, op, delay, rate);
}
// An empty optional, rather than an empty name, marks that no op was singled out.
void Component::cancelInvoke() { World::of(*m_gameObject).cancelInvoke(*this, std::nullopt); }
void Component::cancelInvoke(std::string_view op) { World::of(*m_gameObject).cancelInvoke(*this, op); }
bool Component::isInvoking(std::string_view op) const { return World::of(*m_gameObject).isInvoking(*this, op); }

}  // namespace rl
