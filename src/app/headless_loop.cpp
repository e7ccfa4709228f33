#include "app/headless_loop.h"

#include <cstdio>

#include "app/game_session.h"

namespace app {

int runHeadless(const Options& options) {
  GameSession session(options, false);
  if (std::string err = session.start(); !err.empty()) {
    std::fprintf(stderr, "ridgeline: %s\n", err.c_str());
    return 2;
  }
  const float frameTime = 1.0f / static_cast<float>(options.fps);
  long done = 0;
  while (!session.over(done)) {
    session.world().step(frameTime);
    ++done;
  }
  return session.finish();
}

}  // namespace app
