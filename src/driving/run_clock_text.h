// The stunt course's clock on the HUD: the time of the run so far (the run
// clock's, which the result page shows too) on the screen text of its own
// object, and the level's best time on a second text.
#pragma once

#include "platform/engine.h"
#include "platform/gui.h"

class RunClockText : public rl::Component {
 public:
  rl::Ref<rl::ScreenText> mtext_time;  // the screen text of this object unless set
  rl::Ref<rl::ScreenText> mtext_best;  // "BEST 0:40.12", "BEST -:--.--" while the level has none

  void awake() override;
  // After every frame, once the run clock has counted it.
  void lateUpdate() override;

  static void reflect(rl::ClassBuilder<RunClockText>& c);

 private:
  bool m_bestRead = false;
  bool m_ended = false;  // the run clock's run had ended last frame
};
