/*
 * Advances the tracked movers by index once per frame.
 */
#include "engine/path/path_mover_service.h"

namespace rl {

void PathMoverService::afterUpdate() {
  const float dt = m_world.time().deltaTime;
  // With the count fixed here, movers added during the pass wait for the next frame.
  const size_t n = m_live.size();
  for (size_t i = 0; i < n; ++i)
    if (PathMover* m = m_live[i]) m->advance(dt);
  m_live.compact();
}

void installPathMoverService(World& world) {
  registerClass<PathMover>("PathMover");
  world.addService(std::make_unique<PathMoverService>(world));
}

}  // namespace rl
