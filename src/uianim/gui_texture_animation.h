// A flipbook: swaps the picture of a screen texture through a list of
// frames, each shown for `delay` seconds, once or in a loop.
#pragma once

#include <vector>

#include "platform/engine.h"
#include "platform/gui.h"

class GuiTextureAnimation : public rl::Component {
 public:
  rl::Ref<rl::GameObject> _target;
  std::vector<rl::Texture> _loading;
  float delay = 0.1f;
  bool loopAnim = false;

  void start() override;
  void SplashNow();

  static void reflect(rl::ClassBuilder<GuiTextureAnimation>& c);

 private:
  rl::Routine ChangeTexture();
};
