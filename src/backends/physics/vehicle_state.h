// The simulation side of the vehicle kit: each fixed step, before the
// physics step, it casts one suspension ray per wheel and applies spring,
// grip, drive and brake forces to the chassis body; after the step it places
// the wheel visuals.
#pragma once

#include <vector>

#include "platform/physics.h"
#include "platform/vehicle.h"

namespace rl::physics_detail {

class Scene;

struct VehicleState {
  void beforeStep(Scene& scene, VehicleController& vc, float dt);
  void afterStep(Scene& scene, VehicleController& vc, float dt);
  std::vector<VehicleWheel*> liveWheels(VehicleController& vc);

  std::vector<Ref<VehicleWheel>> wheels;
  bool wheelsFound = false;
  bool reportedNoBody = false;
};

}  // namespace rl::physics_detail
