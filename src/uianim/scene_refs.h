// Reports a scene reference that a game component needs but was not given,
// naming the component's class and its object, so bad scene data is found
// from the log instead of failing silently.
#pragma once

#include <string_view>

#include "platform/engine.h"

namespace game {

void reportMissing(const rl::Component& owner, std::string_view what);

}  // namespace game
