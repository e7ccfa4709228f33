// Moves every live PathMover of a World once per frame, after update,
// routines and delayed calls, in scaled game time.
#pragma once

#include "engine/live_list.h"
#include "engine/world.h"
#include "platform/pathmover.h"

namespace rl {

class PathMoverService final : public Service {
 public:
  explicit PathMoverService(World& world) : m_world(world) {}

  void afterUpdate() override;
  void sceneUnloaded() override { m_live.compact(); }  // movers took themselves out

  void track(PathMover& mover) { m_live.add(&mover); }
  void untrack(PathMover& mover) { m_live.remove(&mover); }

 private:
  World& m_world;
  LiveList<PathMover> m_live;
};

// Adds the path mover service to the world and registers the PathMover class.
void installPathMoverService(World& world);

}  // namespace rl
