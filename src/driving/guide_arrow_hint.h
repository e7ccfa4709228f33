// The open world's "follow the arrow" hint: shows the screen text of its own
// object only while the guide arrow is up and turns toward a level board, so
// no mode or level without such an arrow tells the player to follow one.
#pragma once

#include "platform/engine.h"
#include "platform/gui.h"

class GuideArrowHint : public rl::Component {
 public:
  rl::Ref<rl::ScreenText> mtext_hint;  // the screen text of this object

  void awake() override;
  // After every frame, once the manager has aimed the arrow.
  void lateUpdate() override;

  static void reflect(rl::ClassBuilder<GuideArrowHint>& c);
};
