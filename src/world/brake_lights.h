// The player vehicle's brake lights: scaled up while the brake pedal is held,
// down otherwise. The brake pedal reaches it through mscript_blight.
#pragma once

#include "platform/engine.h"

class BrakeLights : public rl::Component {
 public:
  rl::Ref<rl::GameObject> mg_LeftBL;
  rl::Ref<rl::GameObject> mg_RightBL;
  rl::Vec3 mv_zero{0.85f, 0.85f, 0.85f};
  bool mb_brakeApplied = false;
  bool mb_noBrake = false;
  static inline rl::Ref<BrakeLights> mscript_blight;

  void Brake();
  void NoBrake();

  void onEnable() override;
  void onDisable() override;
  void start() override;

  static void reflect(rl::ClassBuilder<BrakeLights>& c);

 private:
  void scaleLights(float scale);
  rl::Ref<rl::GameObject> findLight(const char* tag) const;
};
