#include "app/headless_loop.h"

#include <cstdio>

#include "app/game_session.h"
#include "app/printable_text.h"

namespace app {

int runHeadless(const Options& options) {
  GameSession session(options);
  if (std::string err = session.start(); !err.empty()) {
    std::fprintf(stderr, "ridgeline: %s\n", printable(err).c_str());
    return 2;
  }
  const float frameTime = 1.0f / static_cast<float>(options.fps);
  for (long done = 0; !session.over(done); ++done) session.world().step(frameTime);
  return session.finish();
}

}  // namespace app
