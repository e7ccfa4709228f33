// Turns the level countdown's text to the alarm colour for its last seconds,
// so the clock that matters tells at a glance when time runs short.
#pragma once

#include "platform/engine.h"
#include "platform/gui.h"

class CountdownAlarm : public rl::Component {
 public:
  rl::Ref<rl::ScreenText> mtext_countdown;  // the screen text of this object unless set
  float mf_alarmBelow = 10;                 // seconds left from which it shows the alarm
  rl::Color alarmColor{1, 0.35f, 0.25f, 1};

  void awake() override;
  // After every frame, once the countdown has run.
  void lateUpdate() override;

  static void reflect(rl::ClassBuilder<CountdownAlarm>& c);

 private:
  rl::Color m_calm{1, 1, 1, 1};  // the text's own colour
};
