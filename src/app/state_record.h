// Setting fields of the state record from text (--set FIELD=VALUE) and
// writing the run's final state as JSON (--state FILE).
#pragma once

#include <string>

#include "engine/world.h"

namespace app {

// Sets one field by name; refused with the reason for the user.
rl::Status setStateField(const std::string& field, const std::string& value);

// The final state: scene, frame, time, timeScale, state record, stored
// preferences, the player's vehicle and what the screen shows ("ui").
std::string finalStateJson(const rl::World& world);
// Writes it to `path`; a failure says why, for the user. Never throws.
rl::Status writeStateFile(const std::string& path, const rl::World& world);

}  // namespace app
