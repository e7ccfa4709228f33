// The start screen's entrance: the title drops in from above and the
// buttons rise from below, one after another. At creation it also applies
// the stored sound switch to the listener (first launch: sound on).
#pragma once

#include "platform/engine.h"

class menuanim : public rl::Component {
 public:
  rl::Ref<rl::GameObject> title;
  rl::Ref<rl::GameObject> Play;
  rl::Ref<rl::GameObject> sound;
  rl::Ref<rl::GameObject> more;

  static constexpr float kTitleFromY = 1500;
  static constexpr float kButtonsFromY = -1500;

  void awake() override;
  void start() override;

  static void reflect(rl::ClassBuilder<menuanim>& c);
};
