#include "app/headless_loop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/script_runner.h"
#include "app/state_record.h"
#include "engine/world.h"
#include "game/register_all.h"
#include "platform/prefs.h"

#ifndef RL_DEFAULT_ASSET_ROOT
#define RL_DEFAULT_ASSET_ROOT "assets"
#endif

namespace app {

namespace {

int usageError(const std::string& message) {
  std::fprintf(stderr, "ridgeline: %s\n", message.c_str());
  return 2;
}

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Restores the process-wide store when the run ends, so nothing points at
// a closed database.
struct StoreScope {
  std::unique_ptr<rl::PrefStore> store;
  ~StoreScope() { rl::Prefs::setStore(nullptr); }
};

}  // namespace

int runHeadless(const Options& options) {
  game::registerAll();
  rl::WorldConfig config;
  config.assetRoot = options.assetRoot.empty() ? RL_DEFAULT_ASSET_ROOT : options.assetRoot;
  config.screenWidth = options.width;
  config.screenHeight = options.height;

  std::vector<ScriptCommand> commands;
  if (!options.inputFile.empty()) {
    auto text = readFile(options.inputFile);
    if (!text) return usageError("cannot read the input script '" + options.inputFile + "'");
    ScriptParse parsed = parseInputScript(*text, options.inputFile);
    if (!parsed.error.empty()) return usageError(parsed.error);
    commands = std::move(parsed.commands);
  }

  rl::World world(config);
  std::ofstream logFile;
  if (!options.logFile.empty()) {
    logFile.open(options.logFile, std::ios::trunc);
    if (!logFile) return usageError("cannot write the log file '" + options.logFile + "'");
  }
  world.log().setListener([&](const std::string& line) {
    if (!options.quiet) std::printf("%s\n", line.c_str());
    if (logFile) logFile << line << '\n' << std::flush;
  });

  StoreScope prefs;
  const std::string folder = options.dataDir.empty() ? rl::defaultPrefFolder() : options.dataDir;
  prefs.store = folder.empty() ? rl::makeMemoryPrefStore()
                               : rl::openPrefStore(folder, [&](const std::string& l) { world.log().write(l); });
  rl::Prefs::setStore(prefs.store.get());
  for (const PrefSetting& p : options.prefs)
    std::visit(
        [&](auto&& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, int>) rl::Prefs::setInt(p.key, v);
          else if constexpr (std::is_same_v<V, float>) rl::Prefs::setFloat(p.key, v);
          else rl::Prefs::setString(p.key, v);
        },
        p.value);
  for (const StateSetting& s : options.sets)
    if (std::string err = setStateField(s.field, s.value); !err.empty()) return usageError(err);

  ScriptRunner* runner = nullptr;
  if (!options.inputFile.empty()) {
    auto owned = std::make_unique<ScriptRunner>(world, std::move(commands), options.fps);
    if (std::string err = owned->validate(); !err.empty()) return usageError(err);
    runner = &world.addService(std::move(owned));
  }

  if (std::string err = world.loadSceneNow(options.scene.value_or("Splash")); !err.empty()) return usageError(err);
  if (runner) runner->begin();

  const float frameTime = 1.0f / static_cast<float>(options.fps);
  long limit = options.frames.value_or(0);
  if (options.seconds) limit = std::max(1L, std::lround(*options.seconds * options.fps));
  for (long f = 0; limit == 0 || f < limit; ++f) {
    world.step(frameTime);
    if (world.quitRequested()) break;
    // With no bound given, a script run ends with its input.
    if (runner && limit == 0 && runner->finished()) break;
  }

  int code = runner && runner->failure() ? 4 : 0;
  if (!options.stateFile.empty()) {
    std::ofstream out(options.stateFile, std::ios::trunc);
    out << finalStateJson(world) << '\n';
    if (!out) code = code ? code : 3;
  }
  world.shutdown();
  return code;
}

}  // namespace app
