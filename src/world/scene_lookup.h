// Scene objects and components that a world prop takes by tag on its first
// frame; what scene data lacks is logged once, naming the prop and the tag.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine.h"

// The object tagged `tag`, or nullptr with "no object tagged "<tag>"" logged.
rl::GameObject* findTaggedFor(const rl::Component& owner, std::string_view tag);

// The component T of the object tagged `tag`, or nullptr with the missing
// object or "object tagged "<tag>" has no <typeName>" logged.
template <class T>
T* taggedComponentFor(const rl::Component& owner, std::string_view tag, std::string_view typeName) {
  rl::GameObject* go = findTaggedFor(owner, tag);
  if (!go) return nullptr;
  T* c = go->getComponent<T>();
  if (!c) rl::Debug::logError(owner, "object tagged \"" + std::string(tag) + "\" has no " + std::string(typeName));
  return c;
}
