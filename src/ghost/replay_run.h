// A run given to be watched (a replay file or a shared address): while one is set, the ghost of
// its level drives it in place of the level's best run. The executable sets it before the
// first scene; nothing stores it.
#pragma once

#include <optional>

#include "ghost/run_record.h"

namespace ghost {

void setReplayRun(std::optional<Run> run);
const std::optional<Run>& replayRun();

// Why a run cannot be watched by this build, for the player; empty when it can. Checks what the
// bytes alone cannot: the version that recorded it.
std::string whyNotShown(const Run& run);

}  // namespace ghost
