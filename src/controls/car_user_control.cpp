#include "controls/car_user_control.h"

#include "controls/steering_gui.h"
#include "controls/steering_scheme.h"
#include "driving/game_manager.h"
#include "platform/virtual_input.h"
#include "state/static_variables.h"

using namespace rl;

void CarUserControl::awake() {
  car = getComponent<VehicleController>();
  if (!car) Debug::logError(*this, "no vehicle controller on the object");
  StaticVariables::forMobile = true;
}

void CarUserControl::TutorialSteps() {
  h = VirtualInput::getAxis("Horizontal");
  v = VirtualInput::getAxis("Vertical");
}

void CarUserControl::fixedUpdate() {
  if (!StaticVariables::sv_tutorialSeen) {
    // The first step only consumes the tutorial; input is read from the next.
    StaticVariables::sv_tutorialSeen = true;
    if (!GameManager::mstatic_gameManager) return;
    GameManager::mstatic_gameManager->RemoveTutorial();
  } else {
    readInput();
  }
  if (car) car->move(h, v);
}

void CarUserControl::readInput() {
  // Tilt first, then the wheel, then the buttons: after a stunt level the
  // wheel steers even though the button flag is set too.
  switch (game::steeringScheme()) {
    case game::SteeringScheme::Tilt:
    case game::SteeringScheme::Buttons: TutorialSteps(); break;
    case game::SteeringScheme::Wheel:
      // The wheel publishes counter-clockwise as positive; the vehicle steers right on positive.
      h = -SteeringGUI::SteerAngle;
      if (h == 0) h = 0;  // no "-0" in the log
      v = VirtualInput::getAxis("Vertical");
      Debug::log("Steering: " + fmt::text(h));
      break;
    case game::SteeringScheme::None: break;
  }
}

void CarUserControl::reflect(ClassBuilder<CarUserControl>& c) {
  c.field("car", &CarUserControl::car)
      .field("h", &CarUserControl::h)
      .field("v", &CarUserControl::v)
      .op("TutorialSteps", &CarUserControl::TutorialSteps);
}
