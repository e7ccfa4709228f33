// Brings the title and buttons of the level-failed panel onto the screen one
// after another on the panel's first frame (the shared scale entrance).
#pragma once

#include "platform/engine.h"

class failanm : public rl::Component {
 public:
  rl::Ref<rl::GameObject> title;
  rl::Ref<rl::GameObject> back;
  rl::Ref<rl::GameObject> retry;
  rl::Ref<rl::GameObject> home;
  rl::Ref<rl::GameObject> more;

  void start() override;

  static void reflect(rl::ClassBuilder<failanm>& c);
};
