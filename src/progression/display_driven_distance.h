// Shows the stored total of kilometres driven on the screen text of its own
// object, e.g. "123.40 Km", from its first frame and again each time it is
// shown anew (the pause page).
#pragma once

#include "platform/engine.h"
#include "platform/gui.h"

class DisplayDrivenDistance : public rl::Component {
 public:
  rl::Ref<rl::ScreenText> mtext_dist;  // the screen text of this object

  void awake() override;
  void onEnable() override;
  void start() override;

  static void reflect(rl::ClassBuilder<DisplayDrivenDistance>& c);

 private:
  void show();
  bool m_shownOnce = false;
};
