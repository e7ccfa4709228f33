/*
 * Turns the outcome of a run into the text lines of a result page. Enabling the page ends the run
 * on the RunClock, or fetches the result it already holds, and LinesFor turns those values into
 * strings without touching the scene. Text references left unset are skipped.
 */
#include "driving/result_panel.h"

#include "driving/best_times.h"
#include "driving/run_clock.h"

using namespace rl;

namespace {

const Color kFaster{0.45f, 0.95f, 0.45f, 1};
const Color kSlower{1, 0.55f, 0.4f, 1};

void write(const Ref<ScreenText>& text, const std::string& line) {
  if (text) text->setText(line);
}

}  // namespace

ResultPanel::Lines ResultPanel::LinesFor(bool win, const std::string& reason, float seconds,
                                         std::optional<float> bestBefore, bool newBest) {
  Lines out;
  out.time = BestTimes::TimeText(seconds);
  // The run has become the best by now, so both lines show the same time; bestBefore serves only
  // for the difference.
  if (newBest) out.best = out.time;
  else out.best = bestBefore ? BestTimes::TimeText(*bestBefore) : "-:--.--";
  if (win) {
    out.faster = newBest;
    // A first win has nothing to compare with and reads plain "NEW BEST". A win that misses the
    // best shows the difference alone.
    if (newBest) out.difference = bestBefore ? "NEW BEST " + BestTimes::DifferenceText(seconds, *bestBefore) : "NEW BEST";
    else if (bestBefore) out.difference = BestTimes::DifferenceText(seconds, *bestBefore);
  } else {
    out.reason = reason;
  }
  return out;
}

void ResultPanel::onEnable() {
  float seconds = 0;
  std::optional<float> before;
  bool newBest = false;
  // Without a clock the page still fills, with zero seconds and no best.
  if (RunClock* clock = RunClock::mscript_runClock.get()) {
    // The win page's own result; a fail page after a win (a stunt course allows both) shows the same run.
    const RunClock::Result& r = clock->Finish(mb_win);
    seconds = r.seconds, before = r.bestBefore, newBest = r.won && r.newBest;
  }
  const Lines lines = LinesFor(mb_win, ms_reason, seconds, before, newBest);
  write(mtext_time, lines.time);
  write(mtext_best, lines.best);
  write(mtext_difference, lines.difference);
  write(mtext_reason, lines.reason);
  // The reason line is written even when empty, which clears text from an earlier showing.
  if (mtext_difference) mtext_difference->setColor(lines.faster ? kFaster : kSlower);
}

void ResultPanel::reflect(ClassBuilder<ResultPanel>& c) {
  c.field("mb_win", &ResultPanel::mb_win)
      .field("ms_reason", &ResultPanel::ms_reason)
      .field("mtext_time", &ResultPanel::mtext_time)
      .field("mtext_best", &ResultPanel::mtext_best)
      .field("mtext_difference", &ResultPanel::mtext_difference)
      .field("mtext_reason", &ResultPanel::mtext_reason);
}
