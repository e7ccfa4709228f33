// Puts a new preference file holding every value of a damaged but readable one in its place.
// The new file is built whole under a temporary name and renamed over, so a kill at any moment
// leaves either the damaged file (carried again at the next start) or the whole new one.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/best_run_table.h"
#include "engine/prefs/damaged_file.h"
#include "engine/prefs/pref_store.h"
#include "platform/prefs.h"

namespace rl {

// Builds the new file, moves the damaged one aside and renames the new one to `path`. On
// success `target` is where the damaged file went; on failure `error` says why, and the damaged
// file is either still at `path` or (with the new file complete) the next start finishes.
MovedAside carryIntoNewFile(const std::string& path,
                            const std::vector<std::pair<std::string, PrefValue>>& values,
                            const best_run_table::Runs& runs = {});

// A carry-over that a kill cut short once its new file was complete: the rest of the damaged
// file goes aside and the new file takes its place. Nothing when there is none to finish.
std::optional<MovedAside> finishCarryOver(const std::string& path);

}  // namespace rl
