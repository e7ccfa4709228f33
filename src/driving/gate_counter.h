// "GATE 3 / 7" under the countdown: the gate ahead in the running timed level
// and how many the level needs, on the screen text of its own object.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/gui.h"

class GateCounter : public rl::Component {
 public:
  rl::Ref<rl::ScreenText> mtext_gate;  // the screen text of this object unless set

  void awake() override;
  // After every frame, once the gates of the frame are counted.
  void lateUpdate() override;

  // The line for `passed` gates of `needed`: the gate ahead, the last one once all are passed.
  static std::string Text(int passed, int needed);

  static void reflect(rl::ClassBuilder<GateCounter>& c);
};
