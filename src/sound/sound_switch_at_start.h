// Gives a run that starts straight in a driving scene the sound a run
// through the menus would have: the start screen applies the stored sound
// switch ("Sound": "On" or missing is on, anything else off) to the
// listener when it is created, so when this scene is the first of the
// process this component does the same on its first frame, without writing
// the key. In a scene reached through the menus it does nothing.
#pragma once

#include "platform/engine.h"

class SoundSwitchAtStart : public rl::Component {
 public:
  void awake() override;
  static void reflect(rl::ClassBuilder<SoundSwitchAtStart>&) {}
};
