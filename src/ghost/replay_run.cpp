#include "ghost/replay_run.h"

#include "ghost/build_version.h"

namespace ghost {
namespace {

std::optional<Run>& slot() {
  static std::optional<Run> run;
  return run;
}

}  // namespace

void setReplayRun(std::optional<Run> run) { slot() = std::move(run); }

const std::optional<Run>& replayRun() { return slot(); }

std::string whyNotShown(const Run& run) {
  if (run.version == buildVersion()) return {};
  // Courses and vehicles may differ between versions: the run would drive through the air.
  return "this run was recorded by version " + run.version + " of the game and cannot be shown by version " +
         buildVersion();
}

}  // namespace ghost
