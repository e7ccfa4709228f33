#include "app/headless_loop.h"

#include <cstdio>
#include <fstream>

#include "engine/world.h"
#include "game/register_all.h"

#ifndef RL_DEFAULT_ASSET_ROOT
#define RL_DEFAULT_ASSET_ROOT "assets"
#endif

namespace app {

int runHeadless(const Options& options) {
  game::registerAll();
  rl::WorldConfig config;
  config.assetRoot = options.assetRoot.empty() ? RL_DEFAULT_ASSET_ROOT : options.assetRoot;
  rl::World world(config);

  std::ofstream logFile;
  if (!options.logFile.empty()) {
    logFile.open(options.logFile, std::ios::trunc);
    if (!logFile) {
      std::fprintf(stderr, "ridgeline: cannot write the log file '%s'\n", options.logFile.c_str());
      return 2;
    }
  }
  world.log().setListener([&](const std::string& line) {
    if (!options.quiet) std::printf("%s\n", line.c_str());
    if (logFile) logFile << line << '\n' << std::flush;
  });

  if (std::string err = world.loadSceneNow(options.scene); !err.empty()) {
    std::fprintf(stderr, "ridgeline: %s\n", err.c_str());
    return 2;
  }
  for (long f = 0; options.frames == 0 || f < options.frames; ++f) {
    world.step(options.frameTime);
    if (world.quitRequested()) break;
  }
  world.shutdown();
  return 0;
}

}  // namespace app
