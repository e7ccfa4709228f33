#include "game/register_all.h"

namespace game {

// Every behaviour class of this subsystem, by the name scene data uses.
void registerUianimClasses() {}

}  // namespace game
