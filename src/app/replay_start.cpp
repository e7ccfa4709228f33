/*
 * Turns the bytes of a recorded run, from a file or an address, into a run ready to watch.
 * loadReplay fetches, decodes and checks it, and returns with only an error set at the first step
 * that fails. beginReplay writes the level choice to StaticVariables and then hands the run over.
 */
#include "app/replay_start.h"

#include "ghost/run_levels.h"
#include "engine/file_text.h"
#include "ghost/replay_run.h"
#include "ghost/run_link.h"
#include "state/static_variables.h"

namespace app {

ReplayStart loadReplay(const Options& options) {
  ReplayStart out;
  std::string bytes;
  std::string what;
  // The file wins when both options are given; the address is then not looked at.
  if (!options.replayFile.empty()) {
    what = "--replay " + options.replayFile;
    const rl::FileRead read = rl::readFile(options.replayFile, ghost::kMaxRunBytes);
    if (!read.bytes) {
      out.error = what + ": cannot read it: it " + read.problem;
      return out;
    }
    bytes = *read.bytes;
  } else if (!options.replayUrl.empty()) {
    what = "--replay-url";
    const ghost::LinkDecode link = ghost::runFromAddress(options.replayUrl);
    if (!link.bytes) {
      out.error = what + ": " + link.error;
      return out;
    }
    bytes = *link.bytes;
  } else {
    return out;
  }
  ghost::RunDecode decoded = ghost::decodeRun(bytes);
  if (!decoded.run) {
    out.error = what + ": the run cannot be watched: " + decoded.error;
    return out;
  }
  // A run can decode and still be refused; an empty reason means it may be shown.
  if (std::string why = ghost::whyNotShown(*decoded.run); !why.empty()) {
    out.error = what + ": " + why;
    return out;
  }
  out.run = std::move(decoded.run);
  out.scene = "LoadingScene";
  return out;
}

void beginReplay(const ghost::Run& run) {
  // A level with no stunt scene counts as a checkpoint level.
  if (const std::optional<std::string> stunt = ghost::stuntSceneOf(run.level)) {
    StaticVariables::sv_LoadScene = *stunt;
    StaticVariables::sv_levelName = *stunt;
    StaticVariables::sv_levelTypeStunt = true;
  } else {
    // A checkpoint level is played in the open world: its board is started there.
    StaticVariables::sv_gameModeSelected = "Traffic";
    StaticVariables::sv_LoadScene = "Traffic";
    StaticVariables::sv_levelName = run.level;
    StaticVariables::sv_levelTypeStunt = false;
  }
  ghost::setReplayRun(run);
}

}  // namespace app
