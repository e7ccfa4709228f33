// The result page's "Race your best": the level again from its start at once, as the page's own
// restart does (the scene names which), with the ghost of the best run beside the player even
// when ghosts are turned off for other tries.
#pragma once

#include <string>

#include "platform/engine.h"

class RaceBest : public rl::Component {
 public:
  std::string ms_click = "Btn_RetryStuntStart";  // the page button whose action restarts the level

  void Race();

  static void reflect(rl::ClassBuilder<RaceBest>& c);
};
