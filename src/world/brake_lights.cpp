/*
 * Tweens the two tagged light objects between two scales as the brake is pressed and released.
 * Brake and NoBrake each set their own flag and clear the other's, so a call repeated every frame
 * starts one tween per change rather than a new one each time. The lights have to be found before
 * the first NoBrake in start, which scales them down.
 */
#include "world/brake_lights.h"

#include <string>

#include "platform/tween.h"

using namespace rl;

namespace {
constexpr float kLitScale = 0.85f;
constexpr float kScaleTime = 0.1f;
}  // namespace

void BrakeLights::onEnable() {
  registerInstance(mscript_blight, this);
}

void BrakeLights::onDisable() {
  unregisterInstance(mscript_blight);
}

Ref<GameObject> BrakeLights::findLight(const char* tag) const {
  GameObject* light = GameObject::findWithTag(tag);
  if (!light)
    Debug::logError(*this, std::string("no object tagged \"") + tag + "\"");
  return light;
}

void BrakeLights::start() {
  // Both flags are cleared so that the NoBrake call below gets past its guard and shrinks the
  // lights even if scene data had set mb_noBrake.
  mb_brakeApplied = false;
  mb_noBrake = false;
  mg_LeftBL = findLight("LBrakeLight");
  mg_RightBL = findLight("RBrakeLight");
  NoBrake();
}

void BrakeLights::Brake() {
  mb_noBrake = false;
  if (mb_brakeApplied) return;
  mb_brakeApplied = true;
  scaleLights(kLitScale);
}

void BrakeLights::NoBrake() {
  mb_brakeApplied = false;
  if (mb_noBrake) return;
  mb_noBrake = true;
  scaleLights(0);
}

void BrakeLights::scaleLights(float scale) {
  TweenArgs args;
  args.time = kScaleTime;
  args.delay = 0;
  args.ease = EaseType::Linear;
  // A light missing from the vehicle was reported on the first frame.
  for (const Ref<GameObject>& light : {mg_LeftBL, mg_RightBL})
    if (light) Tween::scaleTo(*light, Vec3(scale), args);
}

void BrakeLights::reflect(ClassBuilder<BrakeLights>& c) {
  c.field("mg_LeftBL", &BrakeLights::mg_LeftBL)
      .field("mg_RightBL", &BrakeLights::mg_RightBL)
      .field("mv_zero", &BrakeLights::mv_zero)
      .field("mb_brakeApplied", &BrakeLights::mb_brakeApplied)
      .field("mb_noBrake", &BrakeLights::mb_noBrake)
      .op("Brake", &BrakeLights::Brake)
      .op("NoBrake", &BrakeLights::NoBrake);
}
