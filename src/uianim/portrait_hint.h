// Asks for the phone to be turned while the window is taller than it is wide:
// shows the hint object over the game then and hides it otherwise, following
// the window as it turns. Every scene carries one. (A browser turns its
// canvas in a portrait window, so the game there sees a landscape screen and
// the page shows the hint upright instead.)
#pragma once

#include "platform/engine.h"

class PortraitHint : public rl::Component {
 public:
  rl::Ref<rl::GameObject> mg_hint;

  void start() override;
  void update() override;

  static void reflect(rl::ClassBuilder<PortraitHint>& c);

 private:
  void follow();
};
