// The player vehicle's input reader: on every physics step it turns the
// scheme flags and the controls into one steering and one throttle/brake
// value for the vehicle controller.
#pragma once

#include "platform/engine.h"
#include "platform/vehicle.h"

class CarUserControl : public rl::Component {
 public:
  rl::Ref<rl::VehicleController> car;
  float h = 0;  // steering, -1 to 1, positive to the right
  float v = 0;  // throttle (positive) or brake/reverse (negative), -1 to 1

  // Reads both axes without moving the vehicle.
  void TutorialSteps();

  void awake() override;
  void fixedUpdate() override;

  static void reflect(rl::ClassBuilder<CarUserControl>& c);

 private:
  void readInput();
};
