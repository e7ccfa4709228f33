/*
 * Ties the name string of each control component to its C++ type, so that an object described in
 * scene data can be given that component. The type and the string are separate arguments: the
 * compiler checks the first but not the second, so a misspelt name still builds. A new component
 * needs both its header and its own call here.
 */
#include "controls/axis_touch_button.h"
#include "controls/car_reverse_camera.h"
#include "controls/car_user_control.h"
#include "controls/finger_posi.h"
#include "controls/character_movement.h"
#include "controls/click_event_manager.h"
#include "controls/control_enabled.h"
#include "controls/controls_in_game_change.h"
#include "controls/gui_click_detector.h"
#include "controls/hand_brake.h"
#include "controls/in_camera.h"
#include "controls/new_controls.h"
#include "controls/scheme_controls.h"
#include "controls/scheme_in_force.h"
#include "controls/speed_readout.h"
#include "controls/steering_gui.h"
#include "controls/swipe_script.h"
#include "controls/swipe_scriptnew.h"
#include "controls/register_controls.h"

namespace game {

// Every behaviour class of this subsystem, by the name scene data uses.
void registerControlsClasses() {
  rl::registerClass<SteeringGUI>("SteeringGUI");
  rl::registerClass<SwipeScript>("SwipeScript");
  rl::registerClass<SwipeScriptnew>("SwipeScriptnew");
  rl::registerClass<InCamera>("InCamera");
  // An empty class, like NewControls below; it is registered all the same, since a marker is of
  // use only if scene data can name it.
  rl::registerClass<CarReverseCamera>("CarReverseCamera");
  rl::registerClass<CharacterMovement>("CharacterMovement");
  rl::registerClass<HandBrake>("HandBrake");
  rl::registerClass<ControlEnabled>("ControlEnabled");
  rl::registerClass<ControlsInGameChange>("ControlsInGameChange");
  rl::registerClass<NewControls>("NewControls");
  rl::registerClass<SchemeControls>("SchemeControls");
  rl::registerClass<SchemeInForce>("SchemeInForce");
  rl::registerClass<AxisTouchButton>("AxisTouchButton");
  rl::registerClass<CarUserControl>("CarUserControl");
  rl::registerClass<FingerPosi>("FingerPosi");
  // Its functions are all static, so dispatching a click needs no instance of it.
  rl::registerClass<ClickEventManager>("ClickEventManager");
  rl::registerClass<GUIClickDetector>("GUIClickDetector");
  rl::registerClass<SpeedReadout>("SpeedReadout");
}

}  // namespace game
