#include "app/game_session.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/backends.h"
#include "app/printable_text.h"
#include "app/replay_start.h"
#include "app/quit_signals.h"
#include "app/report_files.h"
#include "app/script_parser.h"
#include "app/script_runner.h"
#include "app/state_record.h"
#include "engine/file_text.h"
#include "engine/share/file_share_target.h"
#include "frontend/resolution_choice.h"
#include "frontend/settings.h"
#include "ghost/build_version.h"
#include "ghost/replay_run.h"
#include "ghost/run_ghost.h"
#include "ghost/run_recorder.h"
#include "game/register_all.h"

#ifndef RL_DEFAULT_ASSET_ROOT
#define RL_DEFAULT_ASSET_ROOT "assets"
#endif

namespace app {

GameSession::~GameSession() {
  // Components may still reach the store while the world goes; then nothing
  // may point at a closed database.
  m_world.reset();
  rl::Prefs::setStore(nullptr);
  rl::Sharing::setTarget(nullptr);
  ghost::setReplayRun(std::nullopt);
}

rl::Status GameSession::start(const std::function<void(rl::World&)>& beforeScene) {
  catchQuitSignals();
  installBackends();
  game::registerAll();
  rl::WorldConfig config;
  config.assetRoot = m_options.assetRoot.empty() ? RL_DEFAULT_ASSET_ROOT : m_options.assetRoot;
  // A folder that cannot be read would show only as every scene missing from the build.
  if (!m_options.assetRoot.empty()) {
    std::error_code ec;
    if (!std::filesystem::is_directory(m_options.assetRoot, ec))
      return rl::Status::failure("--assets '" + m_options.assetRoot + "' is not a folder that can be read" +
             (ec ? " (" + (ec == std::errc::too_many_symbolic_link_levels ? std::string("a symbolic link that leads round in a loop")
                                                                           : ec.message()) + ")"
                 : std::string()));
  }
  config.screenWidth = m_options.width;
  config.screenHeight = m_options.height;
  m_limit = m_options.frames.value_or(0);
  if (m_options.seconds) m_limit = std::max(1L, std::lround(*m_options.seconds * m_options.fps));

  // Reports are checked before anything is written: none may land on the player's progress.
  const std::string folder = m_options.dataDir.empty() ? rl::defaultPrefFolder() : m_options.dataDir;
  if (rl::Status s = checkReportFiles(m_options, folder); !s) return s;

  std::vector<ScriptCommand> commands;
  if (!m_options.inputFile.empty()) {
    const rl::FileRead script = rl::readFile(m_options.inputFile, rl::file_caps::kInputScript);
    if (!script.bytes) return rl::Status::failure("cannot read the input script '" + m_options.inputFile + "': " + script.problem);
    ScriptParse parsed = parseInputScript(*script.bytes, m_options.inputFile);
    if (!parsed.error.empty()) return rl::Status::failure(parsed.error);
    commands = std::move(parsed.commands);
  }

  m_world = std::make_unique<rl::World>(config);
  if (!m_options.logFile.empty()) {
    m_logFile.open(m_options.logFile, std::ios::trunc);
    if (!m_logFile) return rl::Status::failure("cannot write the log file '" + m_options.logFile + "' (" + std::strerror(errno) + ")");
  }
  const auto echo = [this](const std::string& line) {
    const std::string shown = printable(line);
    if (!m_options.quiet) std::printf("%s\n", shown.c_str());
    if (m_logFile) m_logFile << shown << '\n' << std::flush;
  };
  m_world->log().setListener(echo);
  // What the world wrote while it was made (a refused pictures.json, say) is told as well.
  for (const std::string& line : m_world->log().lines()) echo(line);

  // Everything that can be refused is checked before the store opens: a refused run
  // leaves the player's saved progress as it was, --pref values included.
  for (const StateSetting& s : m_options.sets)
    if (rl::Status set = setStateField(s.field, s.value); !set) return set;
  std::unique_ptr<ScriptRunner> script;
  if (!m_options.inputFile.empty()) {
    script = std::make_unique<ScriptRunner>(*m_world, std::move(commands), m_options.fps);
    if (rl::Status valid = script->validate(); !valid) return valid;
  }
  ReplayStart replay = loadReplay(m_options);
  if (!replay.error.empty()) return rl::Status::failure(replay.error);
  m_replay = replay.run.has_value();
  // A headless watch with no bound ends when the ghost is done; this bounds it should the level
  // never start: the run's length and half a minute for the scenes to load.
  m_endWithGhost = m_replay && m_options.headless && m_limit == 0 && m_options.inputFile.empty();
  if (m_endWithGhost) m_limit = std::lround((replay.run->seconds() + 30.0) * m_options.fps);
  const std::string scene = m_options.scene.value_or(m_replay ? replay.scene : "Splash");
  if (!m_world->hasScene(scene)) return rl::Status::failure("scene '" + scene + "' is not in the build");

  // A run being watched plays on a store of its own that lives only as long as the run: it
  // never touches the player's progress.
  m_prefs = folder.empty() || m_replay
                ? rl::makeMemoryPrefStore()
                : rl::openPrefStore(folder, [this](const std::string& l) { m_world->log().write(l); });
  if (m_wrapStore) m_prefs = m_wrapStore(std::move(m_prefs));
  rl::Prefs::setStore(m_prefs.get());
  for (const PrefSetting& p : m_options.prefs)
    std::visit(
        [&](auto&& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, int>) rl::Prefs::setInt(p.key, v);
          else if constexpr (std::is_same_v<V, float>) rl::Prefs::setFloat(p.key, v);
          else rl::Prefs::setString(p.key, v);
        },
        p.value);
  Settings::applyStoredQuality();
  if (m_replay) {
    beginReplay(*replay.run);
    m_world->log().write("[ghost] Watching a run of " + replay.run->level + " (" +
                         ghost::runTimeText(replay.run->steps) + "); progress is not kept");
  }

  m_runsFolder = ((folder.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(folder)) / "runs").string();
  setShareTarget(std::make_unique<rl::FileShareTarget>(m_runsFolder, sharePage(),
                                                       [this](const std::string& l) { m_world->log().write(l); }));

  if (script) m_script = &m_world->addService(std::move(script));
  if (beforeScene) beforeScene(*m_world);
  ResolutionChoice::applyStored();
  if (rl::Status loaded = m_world->loadSceneNow(scene); !loaded) return loaded;
  if (m_script) m_script->begin();
  return {};
}

std::string GameSession::sharePage() const {
  return m_options.sharePage.empty() ? ghost::sharePage() : m_options.sharePage;
}

void GameSession::setShareTarget(std::unique_ptr<rl::ShareTarget> target) {
  m_share = std::move(target);
  rl::Sharing::setTarget(m_share.get());
}

bool GameSession::over(long framesDone) const {
  if (m_limit > 0 && framesDone >= m_limit) return true;
  if (m_world->quitRequested() || quitSignal()) return true;
  // With no bound given, a script run ends with its input, and a headless run that watches a
  // run ends a second after the ghost finished.
  if (m_endWithGhost) {
    const RunGhost* ghost = RunGhost::mscript_ghost.get();
    if (ghost && ghost->finished()) {
      if (m_ghostDoneAt < 0) m_ghostDoneAt = framesDone;
      return framesDone - m_ghostDoneAt >= m_options.fps;
    }
  }
  return m_script && m_limit == 0 && m_script->finished();
}

int GameSession::finish() {
  int code = m_script && m_script->failure() ? 4 : 0;
  if (const int signal = quitSignal()) {
    m_world->log().write("[app] " + signalName(signal) + ": the game quits as asked");
    code = code ? code : 128 + signal;
  }
  // Progress first: every component is told the game ends and stores what it keeps, so no
  // report written after can lose it.
  m_world->applicationQuit();
  if (!m_options.stateFile.empty()) {
    if (rl::Status written = writeStateFile(m_options.stateFile, *m_world); !written) {
      std::fprintf(stderr, "ridgeline: %s\n", printable(written.error()).c_str());
      code = code ? code : 2;
    }
  }
  m_world->shutdown();
  return code;
}

}  // namespace app
