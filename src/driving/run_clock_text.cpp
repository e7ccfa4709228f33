/*
 * Copies the run clock's time to the HUD each frame and refreshes the best time only when needed.
 */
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
  // The best changes only when a run ends: read it then, not every frame.
  const bool ended = clock->mb_finished;
  // True on the first frame that finds a clock and on the frame where the run goes from running to
  // ended. A retry clears m_ended, so the next ending triggers another read.
  if (mtext_best && (!m_bestRead || (ended && !m_ended))) {
    const auto level = clock->LevelName();
    const auto best = level ? BestTimes::Best(*level) : std::nullopt;
    mtext_best->setText("BEST " + (best ? BestTimes::TimeText(*best) : std::string("-:--.--")));
    m_bestRead = true;
  }
  m_ended = ended;
}
