#include "world/scene_lookup.h"

void reportSceneFault(const rl::Component& owner, std::string_view what) {
  const rl::ClassInfo* info = owner.classInfo();
  rl::Debug::logError(std::string(info ? info->name : "component") + " on '" + owner.gameObject().path() +
                      "': " + std::string(what));
}

rl::GameObject* findTaggedFor(const rl::Component& owner, std::string_view tag) {
  rl::GameObject* go = rl::GameObject::findWithTag(tag);
  if (!go) reportSceneFault(owner, "no object tagged \"" + std::string(tag) + "\"");
  return go;
}
