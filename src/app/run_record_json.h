// The "ghost" and "bestRuns" keys of the final state: where the ghost is in its run, and each
// level's best run with its size and the address that shares it.
#pragma once

#include <nlohmann/json.hpp>

namespace app {

// {"level", "step", "runSteps", "finished", "position", "forward"} of the ghost on the road, or
// null when none drives.
nlohmann::ordered_json ghostRecord();
// {"level", "step"} of the try being recorded, or null between tries.
nlohmann::ordered_json tryRecord();
// {level: {"seconds", "steps", "version", "vehicle", "keys", "bytes", "address"}} of every best
// run kept; a run that does not read gives {"error"}.
nlohmann::ordered_json bestRunsRecord();

}  // namespace app
