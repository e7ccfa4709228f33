// Frees a stuck player vehicle: the reset button lifts it by one unit. The
// click dispatcher reaches it through mscript_reset.
#pragma once

#include "platform/engine.h"

class ForcedReset : public rl::Component {
 public:
  rl::Ref<rl::Transform> mt_playerCar;  // found on the first frame by tag "Player"
  rl::Quat mq_rotCar{1, 0, 0, 0};       // its rotation on the first frame
  static inline rl::Ref<ForcedReset> mscript_reset;

  // Lifts the vehicle by one unit; rotation and velocity stay as they are.
  void ResetVehicle();

  void onEnable() override;
  void onDisable() override;
  void start() override;

  static void reflect(rl::ClassBuilder<ForcedReset>& c);
};
