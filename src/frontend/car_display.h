// The menu's vehicle turntable: keeps exactly one of the ten vehicle models
// shown and, once switched on, turns it and its platform slowly about the
// vertical axis. The vehicle and mode buttons call it by car number.
#pragma once

#include <vector>

#include "platform/engine.h"

class CarDisplay : public rl::Component {
 public:
  static inline rl::Ref<CarDisplay> mscript_carShow;

  std::vector<rl::Ref<rl::GameObject>> mg_carArray;
  int mi_carNumber = 0;
  bool mb_carRotate = false;
  rl::Ref<rl::Transform> mt_platform;

  static constexpr int kCarCount = 10;
  static constexpr float kTurnDegreesPerSecond = 10;
  static constexpr float kTurnStartDelay = 2;

  void onEnable() override;
  void onDisable() override;
  void start() override;
  void update() override;

  void CarShow(int carNumber);
  void ShowCars();
  void HideCars();
  void RotateNow();

  static void reflect(rl::ClassBuilder<CarDisplay>& c);

 private:
  rl::GameObject* shownCar() const;
};
