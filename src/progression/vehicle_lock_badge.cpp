#include "progression/vehicle_lock_badge.h"

#include "platform/prefs.h"
#include "progression/vehicle_unlocks.h"

void VehicleLockBadge::reflect(rl::ClassBuilder<VehicleLockBadge>& c) {
  c.field("mi_carNumber", &VehicleLockBadge::mi_carNumber).field("mg_lock", &VehicleLockBadge::mg_lock);
}

bool VehicleLockBadge::isLocked(int carNumber) {
  const vehicle_unlocks::Unlock* u = vehicle_unlocks::find(carNumber);
  if (!u) return false;
  // The distance counts too: the unlock check of the same screen may not have run yet.
  return rl::Prefs::getInt(vehicle_unlocks::key(*u)) != 1 &&
         rl::Prefs::getFloat(GameSaveData::prefs_driven) < u->km;
}

void VehicleLockBadge::onEnable() {
  if (!mg_lock) {
    rl::Debug::logError(*this, "mg_lock must be set");
    return;
  }
  mg_lock->setActive(isLocked(mi_carNumber));
}
