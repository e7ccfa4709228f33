/*
 * Runs the vehicle selection from the first hiding of its texts to the hand-over to the loading
 * scene. start fades both texts out at once; CarSelection places them, moves the panels in and
 * starts the routine that later shows the strip and fades the texts in. StartGame works from the
 * recorded vehicle and mode in the shared static state, not from what is on screen. The instance
 * is registered in mscript_menu while enabled, which is how the showcase camera calls it.
 */
#include "frontend/menu_handler.h"

#include "frontend/show_car_intro.h"
#include "frontend/menu_steps.h"
#include "platform/audio.h"
#include "platform/tween.h"
#include "state/missing_reference.h"
#include "state/sounds_manager.h"
#include "state/static_variables.h"

void MenuHandler::reflect(rl::ClassBuilder<MenuHandler>& c) {
  c.field("ms_carSelectUI", &MenuHandler::ms_carSelectUI)
      .field("mg_vehicleSlider", &MenuHandler::mg_vehicleSlider)
      .field("mg_kmText", &MenuHandler::mg_kmText)
      .field("mg_lockText", &MenuHandler::mg_lockText)
      .field("mgui_finger", &MenuHandler::mgui_finger)
      .field("mv_kmtext", &MenuHandler::mv_kmtext)
      .field("mv_lockText", &MenuHandler::mv_lockText)
      .op("CarSelection", &MenuHandler::CarSelection)
      .op("StartGame", &MenuHandler::StartGame)
      .op("IntroUI", &MenuHandler::IntroUI)
      .op("CarSelectionTextNo", &MenuHandler::CarSelectionTextNo)
      .op("CarSelecttionTextShow", &MenuHandler::CarSelecttionTextShow)
      .op("GameMode", &MenuHandler::GameMode)
      .op("VehicleInVisible", &MenuHandler::VehicleInVisible);
}

void MenuHandler::onEnable() {
  registerInstance(mscript_menu, this);
}

void MenuHandler::onDisable() {
  unregisterInstance(mscript_menu);
}

void MenuHandler::start() {
  CarSelectionTextNo();
  // Both fields are open to scene data, but these lines replace what a scene sets there; the
  // constants decide where the texts stand.
  mv_kmtext = kKmTextPosition;
  mv_lockText = kLockTextPosition;
  if (requireReference(*this, mg_vehicleSlider, "mg_vehicleSlider")) mg_vehicleSlider->setActive(true);
  // Buttons are the fallback only while no control scheme is on, so a scheme already chosen is
  // kept.
  if (!StaticVariables::sv_btnController && !StaticVariables::sv_tiltControl && !StaticVariables::sv_steeringControl)
    StaticVariables::sv_btnController = true;
}

// Each text is tested by itself, so one missing reference does not keep the other from fading.
void MenuHandler::fadeTexts(float alpha, float time) {
  rl::TweenArgs a;
  a.time = time;
  if (requireReference(*this, mg_kmText, "mg_kmText")) rl::Tween::fadeTo(*mg_kmText, alpha, a);
  if (requireReference(*this, mg_lockText, "mg_lockText")) rl::Tween::fadeTo(*mg_lockText, alpha, a);
}

void MenuHandler::CarSelectionTextNo() { fadeTexts(0, 0); }

void MenuHandler::CarSelecttionTextShow() { fadeTexts(1, kTextFadeInTime); }

// Runs after the camera's flight and again from ShowCarIntro::RevolveIntro, so coming back to the
// intro point also resets the choice to vehicle 1.
void MenuHandler::CarSelection() {
  if (requireReference(*this, mg_kmText, "mg_kmText")) mg_kmText->transform().setPosition(mv_kmtext);
  if (requireReference(*this, mg_lockText, "mg_lockText")) mg_lockText->transform().setPosition(mv_lockText);
  if (requireReference(*this, ms_carSelectUI, "ms_carSelectUI")) ms_carSelectUI->MoveInGUI();
  if (requireReference(*this, mgui_finger, "mgui_finger"))
    rl::Tween::fadeTo(mgui_finger->gameObject(), 0, {.time = kFingerFadeTime, .delay = kFingerFadeDelay});
  // The recorded choice goes back to vehicle 1; the turntable and the lock
  // text follow it, or the screen would show one vehicle while Drive starts
  // another (after the home button, or a vehicle tapped during the flight).
  game::chooseVehicle(1);
  startRoutine(VehicleVisible(kVehicleStripDelay), "VehicleVisible");
}

rl::Routine MenuHandler::VehicleVisible(float delay) {
  co_await rl::WaitForSeconds(delay);
  // Brings the strip back if VehicleInVisible has hidden it.
  if (mg_vehicleSlider) mg_vehicleSlider->setActive(true);
  CarSelecttionTextShow();
}

void MenuHandler::VehicleInVisible() {
  if (requireReference(*this, mg_vehicleSlider, "mg_vehicleSlider")) mg_vehicleSlider->setActive(false);
}

void MenuHandler::GameMode() {
  // The sound call is also a gate: when it returns false, the panels do not move.
  if (!SoundsManager::PlayAtOrigin(&SoundsManager::_afterStart)) return;
  if (requireReference(*this, ms_carSelectUI, "ms_carSelectUI")) ms_carSelectUI->MoveInGUI();
}

void MenuHandler::IntroUI() {
  ShowCarIntro* cam = ShowCarIntro::mscript_camControl.get();
  if (!cam) return;
  // The camera's update reads these flags each frame: it stops turning toward the vehicle and
  // glides to the intro point. Nothing here starts a timer that would end the glide.
  cam->mb_lookCS = false;
  cam->mb_iniCamPosi = true;
}

void MenuHandler::StartGame() {
  // The value is dereferenced below, so it must be set by then; "Car01" may always start, so a
  // drive with no recorded choice is not refused.
  if (!StaticVariables::sv_carSelected) StaticVariables::sv_carSelected = "Car01";
  // A locked vehicle is refused silently: the lock text beside the
  // turntable already tells the player why.
  if (!game::vehicleMayStart(*StaticVariables::sv_carSelected)) return;
  // Reached only after the lock test, so a refused press neither records a default mode nor loads
  // a scene.
  game::loadThroughLoadingScene(game::recordedModeOrDefault());
}
