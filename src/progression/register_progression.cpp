#include "game/register_all.h"
#include "platform/engine.h"
#include "progression/achievement_handler.h"
#include "progression/lock_check.h"
#include "progression/unlock_text.h"

namespace game {

// Every behaviour class of this subsystem, by the name scene data uses.
void registerProgressionClasses() {
  rl::registerClass<AchievementHandler>("AchievementHandler");
  rl::registerClass<LockCheck>("LockCheck");
  rl::registerClass<UnlockText>("UnlockText");
}

}  // namespace game
