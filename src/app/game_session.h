// What every loop of the executable shares: the world built from the
// options, the log printed and written to a file, the preference store
// opened and seeded, state fields set, the input script checked and
// started, the first scene loaded; at the end the final state written. The
// headless and the windowed loop differ only in how they step and show frames.
#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/options.h"
#include "engine/world.h"
#include "platform/prefs.h"
#include "platform/share.h"

namespace app {

class ScriptRunner;

class GameSession {
 public:
  // Takes the store once it is opened, before anything is written to it, and gives the one the
  // game uses (the browser's reports each change to the page that keeps it).
  using StoreWrapper = std::function<std::unique_ptr<rl::PrefStore>(std::unique_ptr<rl::PrefStore>)>;

  explicit GameSession(const Options& options, StoreWrapper wrapStore = {})
      : m_options(options), m_wrapStore(std::move(wrapStore)) {}
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Builds the world and everything before the first frame; refused with the reason for
  // the user, naming the option or file. `beforeScene`
  // runs once the world exists, before the first scene is loaded (a loop
  // adds its services and sets the real screen size there).
  rl::Status start(const std::function<void(rl::World&)>& beforeScene = {});
  rl::World& world() { return *m_world; }
  // Replaces how a shared run is handed on (a window adds the clipboard, a page its share sheet);
  // by default its replay file goes to the "runs" folder beside the store.
  void setShareTarget(std::unique_ptr<rl::ShareTarget> target);
  // Where shared replay files go.
  const std::string& runsFolder() const { return m_runsFolder; }
  // The page a shared run's address opens: --share-page, else the build's.
  std::string sharePage() const;
  // Whether the run is over after `framesDone` frames: the frame or time
  // limit, a quit, or (with no limit) the end of the input script.
  bool over(long framesDone) const;
  // Tells every component the game ends (progress is stored), writes --state, shuts the
  // world down; returns the exit code (4: the script failed, 128 + N: ended by signal N, 2: the
  // state file could not be written).
  int finish();

 private:
  Options m_options;
  StoreWrapper m_wrapStore;
  std::ofstream m_logFile;
  std::unique_ptr<rl::PrefStore> m_prefs;
  std::unique_ptr<rl::World> m_world;
  std::unique_ptr<rl::ShareTarget> m_share;
  ScriptRunner* m_script = nullptr;
  long m_limit = 0;
  std::string m_runsFolder;
  bool m_replay = false;              // a run is being watched (--replay, --replay-url)
  bool m_endWithGhost = false;        // a headless watch with no other end
  mutable long m_ghostDoneAt = -1;    // the frame the watched ghost finished
};

}  // namespace app
