// Which steering scheme is in force, ranked as the vehicle's input reader
// ranks the flags: tilt, then the steering wheel, then the buttons.
#pragma once

#include "state/static_variables.h"

namespace game {

enum class SteeringScheme { None, Tilt, Wheel, Buttons };

inline SteeringScheme steeringScheme() {
  if (StaticVariables::sv_tiltControl) return SteeringScheme::Tilt;
  if (StaticVariables::sv_steeringControl) return SteeringScheme::Wheel;
  if (StaticVariables::sv_btnController) return SteeringScheme::Buttons;
  return SteeringScheme::None;
}

}  // namespace game
