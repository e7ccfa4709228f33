#include "driving/forced_reset.h"
#include "driving/timer.h"
#include "game/register_all.h"
#include "platform/engine.h"

namespace game {

// Every behaviour class of this subsystem, by the name scene data uses.
void registerDrivingClasses() {
  rl::registerClass<Timer>("Timer");
  rl::registerClass<ForcedReset>("ForcedReset");
}

}  // namespace game
