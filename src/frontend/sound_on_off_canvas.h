// The sound button of the button-based screens: switches all sound on or
// off through the listener volume and keeps the choice in the preference
// store ("Sound" = "On" or "Off"), forcing it on once at the first launch.
#pragma once

#include "platform/engine.h"

class SoundOnOffCanvas : public rl::Component {
 public:
  rl::Ref<rl::GameObject> onTexture;
  rl::Ref<rl::GameObject> OffTexture;

  void awake() override;

  void FirstTimeSoundOn();
  void CheckSound();
  void SwitchSound();
  void Musicon();

  static void reflect(rl::ClassBuilder<SoundOnOffCanvas>& c);

 private:
  static bool storedOn();
  void showIndicator(bool on);
};
