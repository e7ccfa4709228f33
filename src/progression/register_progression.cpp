/*
 * Enters six component types into the engine's class registry, each under a string equal to its
 * C++ name. The strings are separate literals, so renaming a class in C++ leaves the name that
 * scene data uses unchanged.
 */
#include "progression/register_progression.h"
#include "platform/engine.h"
#include "progression/achievement_handler.h"
#include "progression/display_driven_distance.h"
#include "progression/driven_distance.h"
#include "progression/lock_check.h"
#include "progression/unlock_text.h"
#include "progression/vehicle_lock_badge.h"

namespace game {

// Every behaviour class of this subsystem, by the name scene data uses.
void registerProgressionClasses() {
  rl::registerClass<DrivenDistance>("DrivenDistance");
  rl::registerClass<AchievementHandler>("AchievementHandler");
  rl::registerClass<DisplayDrivenDistance>("DisplayDrivenDistance");
  rl::registerClass<LockCheck>("LockCheck");
  rl::registerClass<UnlockText>("UnlockText");
  rl::registerClass<VehicleLockBadge>("VehicleLockBadge");
}

}  // namespace game
