// The run to watch from --replay FILE or --replay-url ADDRESS: read, checked (a damaged,
// oversized, hostile or other version's run is refused with the reason), and turned into the
// first scene of the run's level with the state record it needs.
#pragma once

#include <optional>
#include <string>

#include "app/options.h"
#include "ghost/run_record.h"

namespace app {

struct ReplayStart {
  std::optional<ghost::Run> run;
  std::string error;  // for the user, naming the option and what is wrong
  std::string scene;  // the first scene: the loading screen, on to the run's level
};

// Nothing (no run, no error) when neither option is given.
ReplayStart loadReplay(const Options& options);

// Sets the state record for the run's level (the stunt scene to load, or the open world with
// its checkpoint level) and hands the run to the ghost.
void beginReplay(const ghost::Run& run);

}  // namespace app
