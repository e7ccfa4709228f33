// Turns the stored total of kilometres driven into vehicle unlock flags when
// a scene that carries it starts. Unlocks are never withdrawn.
#pragma once

#include "platform/engine.h"

class LockCheck : public rl::Component {
 public:
  float mf_distDriven = 0;  // stored total as read on the first frame, km

  void start() override;
  // Writes 1 under the key of every vehicle whose distance is reached.
  void CheckingDistanceTravelled();

  static void reflect(rl::ClassBuilder<LockCheck>& c);
};
