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

// What the kit keeps of a wheel from one step to the next.
struct WheelSim {
  VehicleWheel::Contact contact;
  float suspensionLength = 0;
};

struct VehicleState {
  void beforeStep(Scene& scene, const VehicleController& vc, float dt);
  void afterStep(Scene& scene, const VehicleController& vc, float dt);
  // The wheels found on the first call, those enabled now; the others
  // read as off the ground.
  std::vector<VehicleWheel*> liveWheels(Scene& scene, const VehicleController& vc);

  std::vector<Ref<VehicleWheel>> wheels;
  bool wheelsFound = false;
  bool reportedNoBody = false;

 private:
  // The phases of beforeStep, in the order they apply their forces.
  struct Chassis;
  struct Contact;
  struct Pedals;
  static std::vector<Contact> suspension(Scene& scene, const VehicleController& vc, const Chassis& c,
                                         const std::vector<VehicleWheel*>& live);
  static Pedals pedals(const VehicleController& vc, float speed, float wheelbase);
  // Between the steered and the other wheels, along the vehicle (0 when either is missing).
  static float wheelbase(const std::vector<VehicleWheel*>& live);
  static void tyres(Scene& scene, const VehicleController& vc, const Chassis& c, const Pedals& p,
                    const std::vector<Contact>& contacts, const std::vector<VehicleWheel*>& live, float dt);
  static void keepUpright(const VehicleController& vc, const Chassis& c, bool airborne);
};

}  // namespace rl::physics_detail
