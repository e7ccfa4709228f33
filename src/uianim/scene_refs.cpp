/*
 * Builds one error line from the component's class name, its object's path and the missing item,
 * then logs it.
 */
#include "uianim/scene_refs.h"

#include <string>

namespace game {

void reportMissing(const rl::Component& owner, std::string_view what) {
  const rl::ClassInfo* info = owner.classInfo();
  // A component without class info is still reported, under a general word.
  std::string line = info ? info->name : std::string("component");
  line += " on '" + owner.gameObject().path() + "': ";
  line += what;
  rl::Debug::logError(line);
}

}  // namespace game
