// Brings the title and buttons of the mode-selection panel onto the screen one
// after another on the panel's first frame (the shared scale entrance).
#pragma once

#include "platform/engine.h"

class Modeselanim : public rl::Component {
 public:
  rl::Ref<rl::GameObject> title;
  rl::Ref<rl::GameObject> trafic;
  rl::Ref<rl::GameObject> freemode;
  rl::Ref<rl::GameObject> check;
  rl::Ref<rl::GameObject> home;

  void start() override;

  static void reflect(rl::ClassBuilder<Modeselanim>& c);
};
