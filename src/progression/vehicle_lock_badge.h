// The lock shown on a vehicle button while that vehicle is locked: neither
// its unlock flag is stored nor the stored distance has reached it. Checked
// when the button comes up; car 1 is never locked.
#pragma once

#include "platform/engine.h"

class VehicleLockBadge : public rl::Component {
 public:
  int mi_carNumber = 1;               // the button's car number, 1 to 10
  rl::Ref<rl::GameObject> mg_lock;    // the lock picture over the button

  void onEnable() override;
  static bool isLocked(int carNumber);

  static void reflect(rl::ClassBuilder<VehicleLockBadge>& c);
};
