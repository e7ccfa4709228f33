#include "game/register_all.h"
#include "world/brake_lights.h"

namespace game {

// Every behaviour class of this subsystem, by the name scene data uses.
void registerWorldClasses() { rl::registerClass<BrakeLights>("BrakeLights"); }

}  // namespace game
