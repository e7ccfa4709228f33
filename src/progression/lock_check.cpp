#include "progression/lock_check.h"

#include "platform/prefs.h"
#include "progression/vehicle_unlocks.h"
#include "state/game_save_data.h"

void LockCheck::reflect(rl::ClassBuilder<LockCheck>& c) {
  c.field("mf_distDriven", &LockCheck::mf_distDriven).op("CheckingDistanceTravelled", &LockCheck::CheckingDistanceTravelled);
}

void LockCheck::start() {
  mf_distDriven = rl::Prefs::getFloat(GameSaveData::prefs_driven);
  CheckingDistanceTravelled();
}

void LockCheck::CheckingDistanceTravelled() {
  for (const vehicle_unlocks::Unlock& u : vehicle_unlocks::kUnlocks) {
    if (mf_distDriven < u.km) continue;  // a flag set before stays as it is
    rl::Prefs::setInt(vehicle_unlocks::key(u), 1);
    // The last vehicle to unlock opens them all.
    if (u.carNumber == 4) rl::Prefs::setInt(GameSaveData::prefs_unlockedCars, 10);
  }
}
