#include "app/headless_loop.h"

#include <algorithm>
#include <cmath>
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
  config.screenWidth = options.width;
  config.screenHeight = options.height;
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

  if (std::string err = world.loadSceneNow(options.scene.value_or("Splash")); !err.empty()) {
    std::fprintf(stderr, "ridgeline: %s\n", err.c_str());
    return 2;
  }
  const float frameTime = 1.0f / static_cast<float>(options.fps);
  long limit = options.frames.value_or(0);
  if (options.seconds) limit = std::max(1L, std::lround(*options.seconds * options.fps));
  for (long f = 0; limit == 0 || f < limit; ++f) {
    world.step(frameTime);
    if (world.quitRequested()) break;
  }
  world.shutdown();
  return 0;
}

}  // namespace app
