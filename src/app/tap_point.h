// Where a tap on a named object lands, for automation: the centre of its
// screen rectangle, or the anchor point of a text; in screen pixels from the
// bottom left. Nothing when no active, enabled object has the name.
#pragma once

#include <optional>
#include <string>

#include "engine/world.h"

namespace app {

std::optional<rl::Vec2> tapPoint(const rl::World& world, const std::string& name);

}  // namespace app
