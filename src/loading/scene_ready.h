// Whether the scene a loading screen is asked for has streamed in. A name
// that is not set or not in the build is reported to the log once (through
// `reported`), since the loading screen then stays up for good.
#pragma once

#include <optional>
#include <string>

#include "platform/engine.h"

namespace game {

bool sceneReady(const std::optional<std::string>& name, const rl::Component& screen, bool& reported);

}  // namespace game
