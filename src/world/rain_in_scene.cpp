/*
 * Counts down to switch the rain on or off, and eases the light a little on every frame. start
 * keeps the period from scene data in mf_saveTime, and RainControll reloads the countdown from it.
 * mb_dark links the two halves: the switch sets it, and update picks the light's target by it.
 */
#include "world/rain_in_scene.h"

#include "world/scene_lookup.h"

using namespace rl;

void RainInScene::start() {
  mb_rain = false;
  mb_dark = false;
  // Copied before the first update, because the countdown uses up mf_rainTime itself.
  mf_saveTime = mf_rainTime;
  if (Transform* effect = transform().child(0)) {
    mg_rain = &effect->gameObject();
    // The effect starts hidden, so the first switch, one full period in, brings the rain on.
    mg_rain->setActive(false);
  } else {
    rl::Debug::logError(*this, "no child object for the rain effect");
  }
  ml_environmentLight = taggedComponentFor<Light>(*this, "Light", "Light");
  maudio_rain = taggedComponentFor<AudioSource>(*this, "RainSound", "AudioSource");
}

void RainInScene::update() {
  const float dt = Time::deltaTime();
  mf_rainTime -= dt;
  if (mf_rainTime <= 0 && !mb_rain) {
    // Up only during the call below, which lowers it again when it reloads the countdown.
    mb_rain = true;
    RainControll();
  }
  if (ml_environmentLight) {
    const float target = mb_dark ? kDarkIntensity : kClearIntensity;
    // Closes the share dt of the remaining gap: from 0.5 toward 0.1 with dt 0.02, the first step
    // gives 0.492. The steps shrink as the light nears its target.
    ml_environmentLight->setIntensity(math::lerp(ml_environmentLight->intensity(), target, dt));
  }
}

void RainInScene::RainControll() {
  // Without a rain effect the cycle still runs on the light and the sound.
  const bool raining = mg_rain ? mg_rain->activeInHierarchy() : mb_dark;
  if (raining) {
    if (mg_rain) mg_rain->setActive(false);
    mb_dark = false;
    if (maudio_rain) maudio_rain->stop();
  } else {
    if (mg_rain) mg_rain->setActive(true);
    mb_dark = true;
    if (maudio_rain) maudio_rain->play();
  }
  mb_rain = false;
  // Time run past zero is dropped: with a period of 30, a countdown at -0.01 restarts at 30, not
  // 29.99.
  mf_rainTime = mf_saveTime;
}

void RainInScene::reflect(ClassBuilder<RainInScene>& c) {
  c.field("mg_rain", &RainInScene::mg_rain)
      .field("ml_environmentLight", &RainInScene::ml_environmentLight)
      .field("mf_rainTime", &RainInScene::mf_rainTime)
      .field("mf_saveTime", &RainInScene::mf_saveTime)
      .field("mb_rain", &RainInScene::mb_rain)
      .field("mb_dark", &RainInScene::mb_dark)
      .field("maudio_rain", &RainInScene::maudio_rain)
      .op("RainControll", &RainInScene::RainControll);
}
