// The driving HUD's speedometer: the player's vehicle's speed in km/h on a
// screen text, whole numbers followed by the unit, written only when the
// number changes. The vehicle is found by its tag "Player" once it exists.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/vehicle.h"

class SpeedReadout : public rl::Component {
 public:
  rl::Ref<rl::ScreenText> mtext_speed;  // scene-set
  std::string ms_unit;                  // written after the number (" km/h")
  int mi_shown = -1;                    // state: the number on the text (-1 before the first)

  static constexpr float kKmhPerMps = 3.6f;

  void update() override;
  static void reflect(rl::ClassBuilder<SpeedReadout>& c);

 private:
  rl::Ref<rl::VehicleController> m_car;
};
