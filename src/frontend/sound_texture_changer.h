// A sound-button picture holder kept for scene data: it holds the two
// pictures and a target but changes nothing.
#pragma once

#include "platform/engine.h"
#include "platform/gui.h"

class SoundTextureChanger : public rl::Component {
 public:
  rl::Texture _soundOFF;
  rl::Texture _soundON;
  rl::Ref<rl::ScreenTexture> _target;

  void start() override {}
  void ChangeTexture() {}

  static void reflect(rl::ClassBuilder<SoundTextureChanger>& c) {
    c.field("_soundOFF", &SoundTextureChanger::_soundOFF)
        .field("_soundON", &SoundTextureChanger::_soundON)
        .field("_target", &SoundTextureChanger::_target)
        .op("ChangeTexture", &SoundTextureChanger::ChangeTexture);
  }
};
