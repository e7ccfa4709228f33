// The look of a screen texture that is sized against the live screen: while
// the texture on this object is switched on, `mgui_look` (a picture held by a
// ScreenAnchor, so it keeps its shape on any screen) is switched on too, and
// off with it. The sized texture itself is drawn clear: it is the place a
// finger is tested against, the look is what the player sees.
#pragma once

#include "platform/engine.h"
#include "platform/gui.h"

class HeldLook : public rl::Component {
 public:
  rl::Ref<rl::ScreenTexture> mgui_look;

  void onEnable() override;
  void lateUpdate() override;
  void onDisable() override;

  static void reflect(rl::ClassBuilder<HeldLook>& c);

 private:
  void follow(bool on);
};
