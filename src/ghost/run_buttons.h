// The win page's run buttons (Race your best, Share, and the line that says what became of a
// share), kept beside the page rather than in it: shown while the level's win page is up and
// hidden with it.
#pragma once

#include "platform/engine.h"

class RunButtons : public rl::Component {
 public:
  void start() override;
  void update() override;

 private:
  void show(bool shown);
  bool m_shown = true;
};
