// Sits beside the hand-brake button; the button itself does the braking.
#pragma once

#include "platform/engine.h"
#include "platform/vehicle.h"

class HandBrake : public rl::Component {
 public:
  rl::Ref<rl::VehicleController> carSpeed;

  // Kept for scenes that bind it; the hand brake acts through its button.
  void StopCar() {}

  static void reflect(rl::ClassBuilder<HandBrake>& c) {
    c.field("carSpeed", &HandBrake::carSpeed).op("StopCar", &HandBrake::StopCar);
  }
};
