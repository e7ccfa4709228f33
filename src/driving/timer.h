// A stopwatch on a label of the button-based HUD: the scaled game time since
// its first frame as "mm : ss : hh" (minutes, seconds, hundredths).
#pragma once

#include "platform/engine.h"
#include "platform/gui.h"

class Timer : public rl::Component {
 public:
  rl::Ref<rl::Label> timerLabel;  // shows the stopwatch
  float timecount = 0;            // seconds since the first frame
  float starttime = 0;            // game time at the first frame
  int fraction = 0;               // hundredths, 0 to 99
  int minutes = 0;
  int seconds = 0;                // within the minute, 0 to 59

  void start() override;
  void update() override;

  static void reflect(rl::ClassBuilder<Timer>& c);
};
