/*
 * start() fixes the zero point, and update() recomputes the elapsed time from the clock instead of
 * adding up frame steps, then splits it for the label.
 */
#include "driving/timer.h"

#include <cmath>

#include "state/missing_reference.h"

void Timer::reflect(rl::ClassBuilder<Timer>& c) {
  c.field("timerLabel", &Timer::timerLabel)
      .field("timecount", &Timer::timecount)
      .field("starttime", &Timer::starttime)
      .field("fraction", &Timer::fraction)
      .field("minutes", &Timer::minutes)
      .field("seconds", &Timer::seconds);
}

void Timer::start() {
  starttime = rl::Time::time();
  requireReference(*this, timerLabel, "timerLabel");
}

// Game time is scaled, so the stopwatch stands still while the game is paused.
void Timer::update() {
  timecount = rl::Time::time() - starttime;
  minutes = static_cast<int>(std::floor(timecount / 60.0f));
  seconds = static_cast<int>(std::floor(rl::math::fmod(timecount, 60.0f)));
  // Scaling by 100 before the remainder leaves the hundredths: 75.5 s gives 7550 and so 50, with
  // minutes 1 and seconds 15, shown as "01 : 15 : 50".
  fraction = static_cast<int>(std::floor(rl::math::fmod(timecount * 100.0f, 100.0f)));
  if (timerLabel) timerLabel->setText(rl::fmt::composite("{0:00} : {1:00} : {2:00}", {double(minutes), double(seconds), double(fraction)}));
}
