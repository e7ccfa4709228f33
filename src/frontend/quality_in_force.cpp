#include "frontend/quality_in_force.h"

#include "platform/prefs.h"

void QualityInForce::awake() {
  if (!rl::Prefs::hasKey("Quality")) rl::Prefs::setInt("Quality", rl::QualitySettings::level());
}
