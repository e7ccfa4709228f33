// The open world's "follow the arrow" hint: shows the screen text of its own
// object only while the guide arrow is up and turns toward a level board, so
// no mode or level without such an arrow tells the player to follow one.
// With mb_ring it is the "CheckPoint" mode's hint instead: the ring gate to
// drive through next, while no timed level runs. Neither shows under the
// tutorial overlay or the pause page.
#pragma once

#include "platform/engine.h"
#include "platform/gui.h"

class GameManager;

class GuideArrowHint : public rl::Component {
 public:
  rl::Ref<rl::ScreenText> mtext_hint;  // the screen text of this object
  bool mb_ring = false;                 // the ring's hint, not the boards'
  rl::Ref<rl::ScreenTexture> mgui_backing;  // shown and hidden with the text, when set

  void awake() override;
  // After every frame, once the manager has aimed the arrow.
  void lateUpdate() override;

  static void reflect(rl::ClassBuilder<GuideArrowHint>& c);

 private:
  static bool Driving(const GameManager& m);
};
