// Brings the title and buttons of the level-complete panel onto the screen one
// after another on the panel's first frame (the shared scale entrance).
#pragma once

#include "platform/engine.h"

class completeanim : public rl::Component {
 public:
  rl::Ref<rl::GameObject> title;
  rl::Ref<rl::GameObject> back;
  rl::Ref<rl::GameObject> next;
  rl::Ref<rl::GameObject> home;
  rl::Ref<rl::GameObject> more;

  void start() override;

  static void reflect(rl::ClassBuilder<completeanim>& c);
};
