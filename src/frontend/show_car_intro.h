// The menu's showcase camera: flies along the scene path to the vehicle
// selection at scene start and on every mode button, goes back toward the
// intro point on the home buttons, and every frame glides toward the intro
// point or turns toward the selection's look point as its flags say.
// Reached through mscript_camControl.
#pragma once

#include "platform/engine.h"
#include "platform/tween.h"

class ShowCarIntro : public rl::Component {
 public:
  static inline rl::Ref<ShowCarIntro> mscript_camControl;

  rl::Ref<rl::Transform> mt_iniCam;
  rl::Ref<rl::Transform> mt_CarSelectionLook;
  bool mb_lookCS = false;
  bool mb_iniCamPosi = false;
  // The follow camera on the same camera object, switched on and off.
  rl::Ref<rl::Component> mscript_cam;
  rl::Ref<rl::Transform> mt_dummy;

  static constexpr float kCameraInDelay = 0.05f;
  static constexpr float kCallMenuDelay = 0.05f;
  static constexpr const char* kFlightPath = "CamCarSelection";
  static constexpr const char* kFlightName = "CameraCarSelection";
  static constexpr float kFlightTime = 2;
  static constexpr float kReturnTime = 2;
  static constexpr float kGlideRate = 1.25f;
  static constexpr float kTurnRate = 2;
  static constexpr float kGlideStopDelay = 0.05f;

  void CarSelection();
  void IntroCam();
  void CarSelectionUI();
  void RevolveIntro();
  void RevolveNow();
  void LookAtCar();
  void MoveCameraFront();

  // Waits, switches the follow camera on, then starts CallMenu.
  rl::Routine CameraIn(float delay);
  // Waits, then flies to the vehicle selection.
  rl::Routine CallMenu(float delay);
  // Switches the follow camera off and glides at once; stops gliding after the wait.
  rl::Routine RotateDelay(float delay);

  void onEnable() override;
  void onDisable() override;
  void start() override;
  void update() override;

  static void reflect(rl::ClassBuilder<ShowCarIntro>& c);

 private:
  void sendMarkerHome(float time, rl::EaseType ease);
  void switchFollowCamera(bool on);
};
