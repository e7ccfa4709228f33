// Whether the scene a loading screen is asked for has streamed in; a name not set or
// not in the build is logged once, since the loading screen then stays up for good.
#pragma once

#include <optional>
#include <string>

#include "platform/engine.h"

namespace game {

bool sceneReady(const std::optional<std::string>& name, const rl::Component& screen, bool& reported);

}  // namespace game
