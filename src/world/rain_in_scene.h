// The rain cycle of a driving scene: after each period the rain effect (the
// object's first child) and its sound switch on or off, and the scene light
// eases darker while it rains.
#pragma once

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/render.h"

class RainInScene : public rl::Component {
 public:
  rl::Ref<rl::GameObject> mg_rain;
  rl::Ref<rl::Light> ml_environmentLight;
  float mf_rainTime = 0;
  float mf_saveTime = 0;
  bool mb_rain = false;
  bool mb_dark = false;
  rl::Ref<rl::AudioSource> maudio_rain;

  static constexpr float kDarkIntensity = 0.1f;
  static constexpr float kClearIntensity = 0.5f;

  void RainControll();

  void start() override;
  void update() override;

  static void reflect(rl::ClassBuilder<RainInScene>& c);
};
