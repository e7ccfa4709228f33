// The vehicle's input reader: the tutorial step, the order in which the
// scheme flags choose the source, and what reaches the vehicle controller.
#include "controls/car_user_control.h"
#include "controls/steering_gui.h"
#include "driving/game_manager.h"
#include "platform/physics.h"
#include "platform/virtual_input.h"
#include "support/controls_fixture.h"

namespace rl::test {
namespace {

class InputReader : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    GameObject* go = world.createObject("Car");
    // Hidden while the components are added, so that both are in place when activation brings them
    // up and the reader can find the controller.
    go->setActive(false);
    Rigidbody* body = go->addComponent<Rigidbody>();
    body->setUseGravity(false);
    kit = go->addComponent<VehicleController>();
    reader = go->addComponent<CarUserControl>();
    go->setActive(true);
    VirtualInput::setAxis("Horizontal", 0.4f);
    VirtualInput::setAxis("Vertical", 0.7f);
    SteeringGUI::SteerAngle = 0.25f;
  }
  // A driving-scene manager that is registered but runs none of its hooks.
  void registerManager() {
    GameObject* go = world.createObject("Manager");
    go->setActive(false);
    // Set by hand, since the hidden object runs no hook that could do it.
    GameManager::mstatic_gameManager = go->addComponent<GameManager>();
  }
  void steps(int n) { frames(n, 0.02f); }
  VehicleController* kit = nullptr;
  CarUserControl* reader = nullptr;
};

TEST_F(InputReader, CreationTakesTheControllerAndMarksTouchInput) {
  EXPECT_EQ(reader->car.get(), kit);
  EXPECT_TRUE(StaticVariables::forMobile);
}

TEST_F(InputReader, TheFirstStepConsumesTheTutorialAndHandsOverTheOldValues) {
  registerManager();
  StaticVariables::sv_btnController = true;
  // Values the reader would not produce here, so the zeros below prove that something was handed
  // over.
  kit->move(0.9f, 0.9f);
  steps(1);
  EXPECT_TRUE(StaticVariables::sv_tutorialSeen);
  EXPECT_EQ(kit->steeringInput(), 0) << "a new vehicle's values: 0 and 0";
  EXPECT_EQ(kit->throttleInput(), 0);
  // The tutorial used up the first step and passed on what the reader held before it, 0 and 0. The
  // axis values arrive with this second step.
  steps(1);
  EXPECT_FLOAT_EQ(kit->steeringInput(), 0.4f);
  EXPECT_FLOAT_EQ(kit->throttleInput(), 0.7f);
}

TEST_F(InputReader, WithoutAManagerTheTutorialStepEndsBeforeTheVehicle) {
  StaticVariables::sv_btnController = true;
  kit->move(0.9f, -0.9f);
  // The step marks the tutorial as seen, then stops for want of a manager, so the vehicle keeps
  // 0.9 and -0.9. With the mark set, the next step is an ordinary one.
  steps(1);
  EXPECT_TRUE(StaticVariables::sv_tutorialSeen);
  EXPECT_FLOAT_EQ(kit->steeringInput(), 0.9f) << "nothing handed over";
  EXPECT_FLOAT_EQ(kit->throttleInput(), -0.9f);
  steps(1);
  EXPECT_FLOAT_EQ(kit->steeringInput(), 0.4f);
}

TEST_F(InputReader, TiltThenWheelThenButtonsDecideTheSource) {
  struct Case {
    bool tilt, wheel, buttons;
    float h, v;
  };
  // Axes: Horizontal 0.4, Vertical 0.7; the wheel publishes 0.25.
  const Case cases[] = {
      {true, false, false, 0.4f, 0.7f},  {false, true, false, -0.25f, 0.7f}, {false, false, true, 0.4f, 0.7f},
      {false, true, true, -0.25f, 0.7f},  // after a stunt level the wheel steers
      {true, true, true, 0.4f, 0.7f},
  };
  // Otherwise the first row's step would go to the tutorial.
  StaticVariables::sv_tutorialSeen = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags " << c.tilt << c.wheel << c.buttons);
    StaticVariables::sv_tiltControl = c.tilt;
    StaticVariables::sv_steeringControl = c.wheel;
    StaticVariables::sv_btnController = c.buttons;
    steps(1);
    EXPECT_FLOAT_EQ(reader->h, c.h);
    EXPECT_FLOAT_EQ(reader->v, c.v);
    EXPECT_FLOAT_EQ(kit->steeringInput(), c.h);
    EXPECT_FLOAT_EQ(kit->throttleInput(), c.v);
  }
}

TEST_F(InputReader, WithNoSchemeTheLastValuesAreKept) {
  StaticVariables::sv_tutorialSeen = true;
  steps(2);
  EXPECT_EQ(kit->steeringInput(), 0);
  EXPECT_EQ(kit->throttleInput(), 0);
  StaticVariables::sv_btnController = true;
  steps(1);
  StaticVariables::sv_btnController = false;
  // Changed after the scheme is off: a reader that still read the axes would steer to -1.
  VirtualInput::setAxis("Horizontal", -1);
  steps(2);
  EXPECT_FLOAT_EQ(kit->steeringInput(), 0.4f);
  EXPECT_FLOAT_EQ(kit->throttleInput(), 0.7f);
}

TEST_F(InputReader, TheWheelSchemeLogsItsSteeringOncePerStep) {
  StaticVariables::sv_tutorialSeen = true;
  StaticVariables::sv_steeringControl = true;
  steps(3);
  EXPECT_EQ(world.log().count("Steering: -0.25"), 3u);
  // Plain negation of a float zero gives -0, yet the line must read "Steering: 0".
  SteeringGUI::SteerAngle = 0;
  steps(1);
  EXPECT_TRUE(logged("Steering: 0"));
}

TEST_F(InputReader, TutorialStepsReadsTheAxesWithoutMovingTheVehicle) {
  reader->TutorialSteps();
  EXPECT_FLOAT_EQ(reader->h, 0.4f);
  EXPECT_FLOAT_EQ(reader->v, 0.7f);
  EXPECT_EQ(kit->steeringInput(), 0);
}

}  // namespace
}  // namespace rl::test
