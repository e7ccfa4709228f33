// Measures the distance the player's vehicle covers and hands it, in metres,
// to the scene's achievement tracker; shows the distance of this drive.
#pragma once

#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/vehicle.h"

class DrivenDistance : public rl::Component {
 public:
  rl::Ref<rl::VehicleController> mscript_car;  // found on the first frame by tag "Player"
  static constexpr float MphtoMps = 2.237f;     // miles per hour in one metre per second
  rl::Ref<rl::ScreenText> mtext_km;             // distance of this drive
  float mf_distance = 0;                        // metres driven in this drive
  float mf_achvDist = 0;                        // kept for scene data; nothing uses it

  void start() override;
  void fixedUpdate() override;
  void update() override;

  static void reflect(rl::ClassBuilder<DrivenDistance>& c);
};
