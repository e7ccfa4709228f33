/*
 * Applies the steering scheme in force to the wheel and button objects on each enable and again on
 * the first frame; flags changed in between take effect at the next enable.
 */
#include "controls/scheme_controls.h"

#include "controls/steering_scheme.h"

void SchemeControls::reflect(rl::ClassBuilder<SchemeControls>& c) {
  c.field("mg_wheel", &SchemeControls::mg_wheel).field("mg_steerButtons", &SchemeControls::mg_steerButtons);
}

void SchemeControls::onEnable() { follow(); }

void SchemeControls::start() { follow(); }

void SchemeControls::follow() {
  const game::SteeringScheme scheme = game::steeringScheme();
  // Switches only on a real change; unset references are skipped.
  if (mg_wheel && mg_wheel->activeSelf() != (scheme == game::SteeringScheme::Wheel))
    mg_wheel->setActive(scheme == game::SteeringScheme::Wheel);
  for (const rl::Ref<rl::GameObject>& b : mg_steerButtons)
    if (b && b->activeSelf() != (scheme == game::SteeringScheme::Buttons))
      b->setActive(scheme == game::SteeringScheme::Buttons);
}
