// For a vehicle selection that keeps an earlier choice: once the screen is
// up, puts the recorded vehicle on the turntable and its lock text beside it,
// so what is shown is what Drive starts. With no vehicle recorded yet it
// leaves the scene's own choice alone.
#pragma once

#include "platform/engine.h"

class RecordedVehicleShow : public rl::Component {
 public:
  // Once, in the first frame's update: after the turntable and the lock text
  // have come up in their own first frame.
  void update() override;

  static void reflect(rl::ClassBuilder<RecordedVehicleShow>& c);

 private:
  bool m_done = false;
};
