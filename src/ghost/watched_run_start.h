// Starts the checkpoint level of a run being watched (a replay or a shared address) in the open
// world, as the level's board would on a tap, once every object of the scene has started; the
// ghost then drives the run from the level's start. A stunt course needs none: its scene is
// the level. The run's store is its own, so the level is unlocked there if it is not yet.
#pragma once

#include "platform/engine.h"

class WatchedRunStart : public rl::Component {
 public:
  void update() override;

 private:
  bool m_done = false;
};
