// The tutorial finger: points at the control to use at each step of the
// driving tutorial, placed by the step counter of the driving-scene manager.
#pragma once

#include "platform/engine.h"

class FingerPosi : public rl::Component {
 public:
  // x, y: fractions of the screen from the bottom left; z: drawing order.
  rl::Vec3 mv_posiFinger{0, 0, 0};

  void FingerPlacement();
  rl::Routine ChangeToLeft(float _delay);

  void start() override;

  static void reflect(rl::ClassBuilder<FingerPosi>& c);

 private:
  void place(rl::Vec3 p);
};
