#include "ghost/register_ghost.h"
#include "ghost/ghost_switch.h"
#include "ghost/ghost_wheels.h"
#include "ghost/race_best.h"
#include "ghost/run_buttons.h"
#include "ghost/run_ghost.h"
#include "ghost/run_share.h"
#include "ghost/run_recorder.h"
#include "ghost/watched_run_start.h"
#include "platform/engine.h"

namespace game {

// Every behaviour class of the recorded runs and the ghost, by the name scene data uses.
void registerGhostClasses() {
  rl::registerClass<RunRecorder>("RunRecorder");
  rl::registerClass<RunGhost>("RunGhost");
  rl::registerClass<WatchedRunStart>("WatchedRunStart");
  rl::registerClass<RunShare>("RunShare");
  rl::registerClass<RaceBest>("RaceBest");
  rl::registerClass<GhostSwitch>("GhostSwitch");
  rl::registerClass<RunButtons>("RunButtons");
  rl::registerClass<GhostWheels>("GhostWheels");
}

}  // namespace game
