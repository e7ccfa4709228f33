/*
 * Finds an object by tag and logs a miss in the owner's name; the caller still has to handle the
 * null result.
 */
#include "world/scene_lookup.h"

rl::GameObject* findTaggedFor(const rl::Component& owner, std::string_view tag) {
  rl::GameObject* go = rl::GameObject::findWithTag(tag);
  if (!go) rl::Debug::logError(owner, "no object tagged \"" + std::string(tag) + "\"");
  return go;
}
