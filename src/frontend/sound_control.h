// The sound button of the screen-texture screens: a click on it switches all
// sound on or off through the listener volume. Its state is one flag for
// the whole run, on at every launch and never stored.
#pragma once

#include "platform/engine.h"
#include "platform/gui.h"

class SoundControl : public rl::Component {
 public:
  rl::Ref<rl::ScreenTexture> Btn_Sound;
  rl::Texture Sound_Off_Texture;
  rl::Texture Sound_On_Texture;
  static inline bool Sound = true;

  void start() override;
  void update() override;
  void MouseButtonClick(rl::Vec3 MousePosi);

  static void reflect(rl::ClassBuilder<SoundControl>& c);

 private:
  void showPicture(const rl::Texture& picture);
  bool m_reportedNoTexture = false;
};
