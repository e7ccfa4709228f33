// A named object of a scene: tag, layer, active flag, transform and a list
// of components. Owned by the runtime; created by scene loading or by
// instantiating a template, removed by destroy() at the end of the frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/transform.h"

namespace rl {

class World;
struct ObjectAccess;

class GameObject final : public Object {
 public:
  ~GameObject() override;

  const std::string& name() const { return m_name; }
  void setName(std::string name) {
    m_name = std::move(name);
    ++s_pathChanges;
  }
  const std::string& tag() const { return m_tag; }
  void setTag(std::string tag) {
    m_tag = std::move(tag);
    ++s_tagChanges;
  }
  // Counts tags set: a search by tag done before still holds while this has not moved.
  static uint64_t tagChanges() { return s_tagChanges; }
  bool compareTag(std::string_view tag) const { return m_tag == tag; }
  int layer() const { return m_layer; }
  void setLayer(int layer) { m_layer = layer; }

  bool activeSelf() const { return m_activeSelf; }
  bool activeInHierarchy() const { return m_activeInHierarchy; }
  // Shows or hides the object; the hooks of every affected component run
  // before this returns.
  void setActive(bool active);

  Transform& transform() { return *m_transform; }
  const Transform& transform() const { return *m_transform; }
  // A template's objects live outside every scene and never activate.
  bool isTemplate() const { return m_isTemplate; }
  // Path of names from the root, "Root/Child/Name", for messages.
  std::string path() const;
  // The same path written into `out`, reusing its storage.
  void pathInto(std::string& out) const;
  // Counts renames, reparenting and destroyed objects: a path worked out before
  // is still good while this has not moved.
  static uint64_t pathChanges() { return s_pathChanges; }
  static void notePathChange() { ++s_pathChanges; }

  template <class T>
  T* getComponent() const {
    for (auto& c : m_components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : m_components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first over this object and its descendants; inactive ones only
  // when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !m_activeInHierarchy && !m_isTemplate) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (Transform* ch : m_transform->children())
      if (auto* t = ch->gameObject().getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parentObject())
      if (auto* t = g->getComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

  // Adds a component; for a live object its awake and onEnable run inside.
  template <class T>
  T* addComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(attach(std::make_unique<T>(), typeid(T)));
  }
  // Adds a component by registered class name; nullptr if unknown.
  Component* addComponent(std::string_view className);

  // Calls the named operation on every component of this object that has
  // it; returns the number of receivers.
  int sendMessage(std::string_view op, const Value& arg = {});

  GameObject* parentObject() const;

  // Lookups over the active scene's active objects.
  static GameObject* find(std::string_view name);
  static GameObject* findWithTag(std::string_view tag);
  static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);

 private:
  static inline uint64_t s_pathChanges = 0;
  static inline uint64_t s_tagChanges = 0;
  friend class World;
  friend class Transform;
  friend struct ObjectAccess;
  explicit GameObject(World& world, std::string name);
  Component* attach(std::unique_ptr<Component> c, const std::type_info& type);
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy && !m_isTemplate) return;
    for (auto& c : m_components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* ch : m_transform->children())
      ch->gameObject().collectInChildren<T>(out, includeInactive);
  }

  World* m_world;
  std::string m_name;
  std::string m_tag = "Untagged";
  int m_layer = 0;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = false;
  bool m_isTemplate = false;
  bool m_destroyed = false;
  size_t m_storeIndex = 0;
  Transform* m_transform = nullptr;
  std::vector<std::unique_ptr<Component>> m_components;
};

template <class T>
T* Component::getComponent() const {
  return m_gameObject->getComponent<T>();
}

}  // namespace rl
