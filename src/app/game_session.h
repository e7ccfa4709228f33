// What every loop of the executable shares: the world built from the
// options, the log printed and written to a file, the preference store
// opened and seeded, state fields set, the input script queued, the first
// scene loaded; at the end the final state written. The headless and the
// windowed loop differ only in how they step and show frames.
#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/options.h"
#include "engine/world.h"
#include "platform/prefs.h"

namespace app {

class ScriptRunner;

class GameSession {
 public:
  // `persistentByDefault`: without --data-dir, use the user's data folder
  // (windowed play) rather than a store that lives in memory (automation).
  GameSession(const Options& options, bool persistentByDefault);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Builds the world and everything before the first frame; the error
  // text (for the user, naming the option or file) or empty. `beforeScene`
  // runs once the world exists, before the first scene is loaded (a loop
  // adds its services and sets the real screen size there).
  std::string start(const std::function<void(rl::World&)>& beforeScene = {});
  rl::World& world() { return *m_world; }
  // The frames to run: 0 for no limit.
  long frameLimit() const;
  // Whether the run is over after `framesDone` frames (limit, quit, script).
  bool over(long framesDone) const;
  // Shuts the world down and writes --state; returns the exit code.
  int finish();

 private:
  std::string applyPrefs();
  std::string applySets();
  std::string startScript();
  std::string writeState() const;

  Options m_options;
  bool m_persistentByDefault;
  std::ofstream m_logFile;
  std::unique_ptr<rl::PrefStore> m_prefs;
  std::unique_ptr<rl::World> m_world;
  ScriptRunner* m_script = nullptr;
};

}  // namespace app
