/*
 * Moves the showcase camera between its intro point and the vehicle selection. start chains two
 * timed routines into a flight along a fixed path, and the end of the flight calls the menu's
 * CarSelection. The way back sends a marker to the intro point and ends in RevolveIntro. Meanwhile
 * two flags steer update each frame: mb_iniCamPosi glides the camera to the intro point, mb_lookCS
 * turns it toward the look target.
 */
#include "frontend/show_car_intro.h"

#include "frontend/menu_handler.h"
#include "state/missing_reference.h"
#include "state/static_variables.h"

void ShowCarIntro::reflect(rl::ClassBuilder<ShowCarIntro>& c) {
  c.field("mt_iniCam", &ShowCarIntro::mt_iniCam)
      .field("mt_CarSelectionLook", &ShowCarIntro::mt_CarSelectionLook)
      .field("mb_lookCS", &ShowCarIntro::mb_lookCS)
      .field("mb_iniCamPosi", &ShowCarIntro::mb_iniCamPosi)
      .field("mscript_cam", &ShowCarIntro::mscript_cam)
      .field("mt_dummy", &ShowCarIntro::mt_dummy)
      .op("CarSelection", &ShowCarIntro::CarSelection)
      .op("IntroCam", &ShowCarIntro::IntroCam)
      .op("CarSelectionUI", &ShowCarIntro::CarSelectionUI)
      .op("RevolveIntro", &ShowCarIntro::RevolveIntro)
      .op("RevolveNow", &ShowCarIntro::RevolveNow)
      .op("LookAtCar", &ShowCarIntro::LookAtCar)
      .op("MoveCameraFront", &ShowCarIntro::MoveCameraFront);
}

void ShowCarIntro::onEnable() {
  registerInstance(mscript_camControl, this);
}

void ShowCarIntro::onDisable() {
  unregisterInstance(mscript_camControl);
}

void ShowCarIntro::start() {
  StaticVariables::sv_cameraInPosi = true;
  // With no menu registered the automatic flight does not start, so MenuHandler has to be enabled
  // before this runs.
  if (!MenuHandler::mscript_menu) return;
  MenuHandler::mscript_menu->CarSelectionTextNo();
  startRoutine(CameraIn(kCameraInDelay), "CameraIn");
}

void ShowCarIntro::switchFollowCamera(bool on) {
  if (requireReference(*this, mscript_cam, "mscript_cam")) mscript_cam->setEnabled(on);
}

rl::Routine ShowCarIntro::CameraIn(float delay) {
  co_await rl::WaitForSeconds(delay);
  switchFollowCamera(true);
  startRoutine(CallMenu(kCallMenuDelay), "CallMenu");
}

rl::Routine ShowCarIntro::CallMenu(float delay) {
  co_await rl::WaitForSeconds(delay);
  CarSelection();
}

void ShowCarIntro::CarSelection() {
  mb_lookCS = true;
  // The glide must be off during the flight, or update would keep pulling the camera back to the
  // intro point while the tween moves it along the path.
  mb_iniCamPosi = false;
  // The completion step is given by name, so the string has to match the op registered in reflect.
  rl::Tween::moveToPath(gameObject(), kFlightPath,
                        {.time = kFlightTime, .ease = rl::EaseType::EaseOutSine, .name = kFlightName,
                         .onComplete = "CarSelectionUI"});
}

void ShowCarIntro::CarSelectionUI() {
  if (!MenuHandler::mscript_menu) return;
  MenuHandler::mscript_menu->CarSelection();
}

void ShowCarIntro::sendMarkerHome(float time, rl::EaseType ease) {
  // If either reference is missing, no tween starts and RevolveIntro is not called from here.
  if (!requireReference(*this, mt_iniCam, "mt_iniCam") || !requireReference(*this, mt_dummy, "mt_dummy")) return;
  // The intro point is read now: the marker heads for where it is at the press.
  rl::Tween::moveTo(mt_dummy->gameObject(), mt_iniCam->position(),
                    {.time = time, .ease = ease, .onComplete = "RevolveIntro", .onCompleteTarget = &gameObject()});
}

void ShowCarIntro::IntroCam() {
  mb_lookCS = false;
  mb_iniCamPosi = true;
  sendMarkerHome(kReturnTime, rl::EaseType::EaseOutCirc);
}

// Same trip as in IntroCam but with time 0, and the flags stay as they are until RotateDelay sets
// the glide.
void ShowCarIntro::MoveCameraFront() { sendMarkerHome(0, rl::EaseType::EaseOutSine); }

void ShowCarIntro::RevolveIntro() {
  CarSelectionUI();
  startRoutine(RotateDelay(kGlideStopDelay), "RotateDelay");
}

rl::Routine ShowCarIntro::RotateDelay(float delay) {
  switchFollowCamera(false);
  // The glide lasts for the delay and then ends through RevolveNow, wherever the camera has got to
  // by then.
  mb_iniCamPosi = true;
  co_await rl::WaitForSeconds(delay);
  RevolveNow();
}

void ShowCarIntro::RevolveNow() { mb_iniCamPosi = false; }

void ShowCarIntro::LookAtCar() {
  mb_lookCS = false;
  mb_iniCamPosi = true;
}

void ShowCarIntro::update() {
  rl::Transform& cam = transform();
  const float dt = rl::Time::deltaTime();
  // Each frame covers a share of the distance left, so the camera slows as it comes near: at a
  // rate of 2, a frame of 0.02 s would cover 4% of it.
  if (mb_iniCamPosi && mt_iniCam) cam.setPosition(rl::math::lerp(cam.position(), mt_iniCam->position(), dt * kGlideRate));
  if (mb_lookCS && mt_CarSelectionLook) {
    // Taken after the glide step, so the turn aims from the position the camera has in this frame.
    const rl::Quat look = rl::math::lookRotation(mt_CarSelectionLook->position() - cam.position(), rl::math::up());
    cam.setRotation(rl::math::slerp(cam.rotation(), look, dt * kTurnRate));
  }
}
