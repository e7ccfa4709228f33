#include "driving/run_clock_text.h"

#include "driving/best_times.h"
#include "driving/run_clock.h"

void RunClockText::reflect(rl::ClassBuilder<RunClockText>& c) {
  c.field("mtext_time", &RunClockText::mtext_time).field("mtext_best", &RunClockText::mtext_best);
}

void RunClockText::awake() {
  if (!mtext_time) mtext_time = getComponent<rl::ScreenText>();
}

void RunClockText::lateUpdate() {
  const RunClock* clock = RunClock::mscript_runClock.get();
  if (!clock) return;
  if (mtext_time) mtext_time->setText(BestTimes::TimeText(clock->RunSeconds()));
  if (!mtext_best) return;
  const auto level = clock->LevelName();
  const auto best = level ? BestTimes::Best(*level) : std::nullopt;
  mtext_best->setText("BEST " + (best ? BestTimes::TimeText(*best) : std::string("-:--.--")));
}
