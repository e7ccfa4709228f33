/*
 * Builds a game object around its Transform and its list of components, and passes attaching and
 * activation on to the World it belongs to. Paths and parents are found by walking up the
 * Transforms, as the object keeps no parent pointer of its own here. Members work on the object's
 * own World, while the static lookups ask the current one.
 */
#include "platform/engine/gameobject.h"

#include "engine/world.h"
#include "platform/engine/reflect.h"

namespace rl {

GameObject::GameObject(World& world, std::string name) : m_world(&world), m_name(std::move(name)) {
  // The Transform does not go through World::attach, so its owner and class are set by hand.
  // m_components owns it; m_transform only points to it, and is taken before the move empties t.
  auto t = std::unique_ptr<Transform>(new Transform());
  t->m_gameObject = this;
  t->m_class = ClassRegistry::get().find(typeid(Transform));
  m_transform = t.get();
  m_components.push_back(std::move(t));
}

// Counts as a path change so that the GUI draw list, which keeps paths while the count stands
// still, writes them again.
GameObject::~GameObject() { notePathChange(); }

void GameObject::setActive(bool active) {
  if (m_activeSelf == active) return;
  // Stored before the refresh, so that the World finds the new state when it looks at this object.
  m_activeSelf = active;
  m_world->refreshActivation(*this);
}

std::string GameObject::path() const {
  std::string p;
  pathInto(p);
  return p;
}

void GameObject::pathInto(std::string& out) const {
  // Sized first and filled from the end, so a deep object costs one allocation at most.
  size_t size = m_name.size();
  for (Transform* t = m_transform->parent(); t; t = t->parent()) size += t->gameObject().name().size() + 1;
  out.resize(size);
  size_t end = size - m_name.size();
  out.replace(end, m_name.size(), m_name);
  // Must walk the same chain as the sizing loop, so that end lands on 0. For Car/Body/Arm the size
  // is 12: Arm goes to 9, Body to 4 and Car to 0.
  for (Transform* t = m_transform->parent(); t; t = t->parent()) {
    const std::string& name = t->gameObject().name();
    out[--end] = '/';
    end -= name.size();
    out.replace(end, name.size(), name);
  }
}

GameObject* GameObject::parentObject() const {
  Transform* p = m_transform->parent();
  return p ? &p->gameObject() : nullptr;
}

Component* GameObject::attach(std::unique_ptr<Component> c, const std::type_info& type) {
  return m_world->attach(*this, std::move(c), type);
}

Component* GameObject::addComponent(std::string_view className) {
  const ClassInfo* info = ClassRegistry::get().find(className);
  if (!info || !info->factory) return nullptr;
  auto c = info->factory();
  // Set before attaching, because only the name is known here and typeid(void) tells the World no
  // type.
  c->m_class = info;
  return m_world->attach(*this, std::move(c), typeid(void));
}

int GameObject::sendMessage(std::string_view op, const Value& arg) {
  int n = 0;
  // Receivers may add components; walk by index over the ones present now.
  size_t count = m_components.size();
  // The count fixed at the start leaves out components added by a receiver; the second test stops
  // the walk in time if the list has become shorter.
  for (size_t i = 0; i < count && i < m_components.size(); ++i)
    if (m_components[i]->call(op, arg)) ++n;
  return n;
}

GameObject* GameObject::find(std::string_view name) { return World::current().find(name); }
GameObject* GameObject::findWithTag(std::string_view tag) { return World::current().findWithTag(tag); }
std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
  return World::current().findAllWithTag(tag);
}

}  // namespace rl
