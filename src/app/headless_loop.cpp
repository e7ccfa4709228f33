/*
 * Steps the session's world by a constant 1 / fps until the session reports the run over, then
 * writes the recorded sound and lets the session finish.
 */
#include "app/headless_loop.h"

#include <cstdio>

#include "app/game_session.h"
#include "app/printable_text.h"
#include "engine/audio/rendered_mix.h"

namespace app {

int runHeadless(const Options& options) {
  GameSession session(options);
  rl::RenderedMix* mix = nullptr;
  const rl::Status started = session.start([&](rl::World& world) {
    if (!options.audioFile.empty()) mix = &world.addService(std::make_unique<rl::RenderedMix>(world));
  });
  if (!started) {
    std::fprintf(stderr, "ridgeline: %s\n", printable(started.error()).c_str());
    return 2;
  }
  const float frameTime = 1.0f / static_cast<float>(options.fps);
  for (long done = 0; !session.over(done); ++done) session.world().step(frameTime);
  // The mix is a service held by the world, so it is written before finish() shuts that world
  // down.
  const bool heard = !mix || mix->writeWav(options.audioFile);
  if (!heard) std::fprintf(stderr, "ridgeline: cannot write the recorded sound to '%s'\n", options.audioFile.c_str());
  const int code = session.finish();
  return code ? code : (heard ? 0 : 2);
}

}  // namespace app
