// What the scene loader and cloning set on objects they are building, before anything wakes
// up: a component attached without hooks, the active and enabled flags as the data gives them.
// The engine's one way past GameObject's and Component's guards besides the World itself.
#pragma once

#include <memory>

#include "platform/engine/gameobject.h"

namespace rl {

struct ObjectAccess {
  static void adoptComponent(GameObject& go, std::unique_ptr<Component> c, const ClassInfo* info, bool enabled) {
    c->m_gameObject = &go;
    c->m_class = info;
    c->m_enabled = enabled;
    go.m_components.push_back(std::move(c));
  }
  static void setActiveSelf(GameObject& go, bool active) { go.m_activeSelf = active; }
  static void setEnabledFlag(Component& c, bool enabled) { c.m_enabled = enabled; }
};

}  // namespace rl
