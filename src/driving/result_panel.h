// The figures of a result page: the run's time, the level's best time and the
// run against it, and on a fail page the reason. Filled each time its page is
// shown, from the scene's RunClock (which records a win's best time first).
#pragma once

#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/gui.h"

class ResultPanel : public rl::Component {
 public:
  bool mb_win = false;                   // the win page (else the fail page)
  std::string ms_reason;                 // why the run failed, as the fail page says it
  rl::Ref<rl::ScreenText> mtext_time;    // the run's time
  rl::Ref<rl::ScreenText> mtext_best;    // the level's best time
  rl::Ref<rl::ScreenText> mtext_difference;  // the run against the best, or "NEW BEST"
  rl::Ref<rl::ScreenText> mtext_reason;

  void onEnable() override;

  static void reflect(rl::ClassBuilder<ResultPanel>& c);

  // What the lines read for a result; kept apart from the page for the tests.
  struct Lines {
    std::string time, best, difference, reason;
    bool faster = false;  // the difference is good news
  };
  static Lines LinesFor(bool win, const std::string& reason, float seconds, std::optional<float> bestBefore,
                        bool newBest);
};
