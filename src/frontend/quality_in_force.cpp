/*
 * Stores the engine's current quality level as the preference, never replacing a stored one.
 */
#include "frontend/quality_in_force.h"

#include "platform/prefs.h"
#include "state/setting_keys.h"

void QualityInForce::awake() {
  if (!rl::Prefs::hasKey(SettingKeys::quality)) rl::Prefs::setInt(SettingKeys::quality, rl::QualitySettings::level());
}
