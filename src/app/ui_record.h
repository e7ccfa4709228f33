// The "ui" key of the final state: every element the last frame showed that
// a finger can press or a player can read, with where it stood on screen.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/world.h"

namespace app {

// One entry per element, in drawing order: {"name", "rect": [x, y, width,
// height] in screen pixels from the top left, "interactive", "text" (the
// shown text, or null for a picture), and for a picture "picture": its
// design [width, height]}. A text's rectangle is the space its
// letters take. Clear elements and those parked wholly off the screen are
// not shown and not listed.
nlohmann::ordered_json uiRecord(const rl::World& world);

}  // namespace app
