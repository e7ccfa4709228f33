#include "game/register_all.h"

namespace game {

void registerAll() {}

}  // namespace game
