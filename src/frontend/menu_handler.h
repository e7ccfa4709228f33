// The controller of the vehicle selection: brings its panels, the vehicle
// strip and the two texts beside the turntable in when the showcase camera
// arrives, defaults the control scheme, and owns StartGame, the one hand-off
// from either front end to the game. Reached through mscript_menu.
#pragma once

#include "platform/engine.h"
#include "platform/gui.h"
#include "uianim/ui_parent.h"

class MenuHandler : public rl::Component {
 public:
  static inline rl::Ref<MenuHandler> mscript_menu;

  rl::Ref<UIparent> ms_carSelectUI;
  rl::Ref<rl::GameObject> mg_vehicleSlider;
  rl::Ref<rl::GameObject> mg_kmText;
  rl::Ref<rl::GameObject> mg_lockText;
  rl::Ref<rl::ScreenTexture> mgui_finger;
  rl::Vec3 mv_kmtext{0, 0, 0};
  rl::Vec3 mv_lockText{0, 0, 0};

  static constexpr rl::Vec3 kKmTextPosition{0.9f, 0.92f, 5};
  static constexpr rl::Vec3 kLockTextPosition{0.19f, 0.27f, 5};
  static constexpr float kTextFadeInTime = 0.5f;
  static constexpr float kFingerFadeTime = 0.5f;
  static constexpr float kFingerFadeDelay = 2;
  static constexpr float kVehicleStripDelay = 1;

  // Panels in, finger hint out, vehicle 1 recorded and shown, strip and texts 1 s later.
  void CarSelection();
  // Starts the recorded vehicle in the recorded mode, unless it is locked.
  void StartGame();
  // The intro vehicle has stopped: the camera ends its turn and glides home.
  void IntroUI();
  void CarSelectionTextNo();
  void CarSelecttionTextShow();
  void GameMode();
  void VehicleInVisible();
  // Waits `delay` seconds, then shows the vehicle strip and the texts.
  rl::Routine VehicleVisible(float delay);

  void onEnable() override;
  void onDisable() override;
  void start() override;

  static void reflect(rl::ClassBuilder<MenuHandler>& c);

 private:
  void fadeTexts(float alpha, float time);
};
