/*
 * Plays the vibration named by ms_felt each time the component is enabled, or logs an unknown
 * name.
 */
#include "sound/pulse_on_show.h"

#include "sound/felt_pulse.h"

void PulseOnShow::onEnable() {
  if (auto felt = feltNamed(ms_felt)) feelPulse(*felt);
  else rl::Debug::logError(*this, "ms_felt '" + ms_felt + "' is none of diamond, hit, win, fail");
}

void PulseOnShow::reflect(rl::ClassBuilder<PulseOnShow>& c) { c.field("ms_felt", &PulseOnShow::ms_felt); }
