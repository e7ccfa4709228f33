#include "state/register_state.h"
#include "platform/engine.h"
#include "state/sounds_manager.h"

namespace game {

// Every behaviour class of this subsystem, by the name scene data uses.
void registerStateClasses() { rl::registerClass<SoundsManager>("SoundsManager"); }

}  // namespace game
