// The mark where the menu's showcase vehicle stops: when its body enters
// this trigger the vehicle is held still, its wheels are switched off and
// the menu is told that the vehicle has arrived.
#pragma once

#include <vector>

#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/vehicle.h"

class IntroCarStop : public rl::Component {
 public:
  rl::Ref<rl::GameObject> mg_playerCar;
  // Back left, back right, front left, front right.
  std::vector<rl::Ref<rl::VehicleWheel>> mscript_wheel;

  void CarDeavtivator();

  void start() override;
  void onTriggerEnter(rl::Collider& other) override;

  static void reflect(rl::ClassBuilder<IntroCarStop>& c);
};
