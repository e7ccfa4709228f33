// The hand brake: drag while rolling on the ground, holding a standing
// vehicle, the manager's flag, and the drag given back when let go.
#include "controls/axis_touch_button.h"
#include "driving/game_manager.h"
#include "support/driving_ground.h"
#include "platform/virtual_input.h"
#include "support/controls_fixture.h"

namespace rl::test {
namespace {

class HandBrakeButton : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    world.addScene("Test", DrivingGround::groundScene(DrivingGround::vehicleEntries()));
    ASSERT_EQ(world.loadSceneNow("Test").error(), "");
    steps(50);  // the vehicle settles on its wheels
    GameObject* go = world.createObject("Btn_Break");
    go->transform().setLocalScale(Vec3(0));
    go->setActive(false);
    go->addComponent<ScreenTexture>()->setPixelInset({1100, 0, 150, 150});
    brake = go->addComponent<AxisTouchButton>();
    brake->axisName = "Vertical";
    go->setActive(true);
    steps(1);
  }
  void registerManager() {
    GameObject* go = world.createObject("Manager");
    go->setActive(false);
    manager = go->addComponent<GameManager>();
    GameManager::mstatic_gameManager = manager;
  }
  void steps(int n) { frames(n, DrivingGround::kStep); }
  // Frames with the vehicle rolling at the given speed along its heading.
  void rolling(int n, float metresPerSecond) {
    for (int i = 0; i < n; ++i) {
      Rigidbody* body = world.findWithTag("Player")->getComponent<Rigidbody>();
      body->setVelocity(world.findWithTag("Player")->transform().forward() * metresPerSecond);
      steps(1);
    }
  }
  float drag() { return world.findWithTag("Player")->getComponent<Rigidbody>()->drag(); }
  void hold() { touchDown(1, {1150, 50}); }
  void letGo() { touchUp(1, {1150, 50}); }

  AxisTouchButton* brake = nullptr;
  GameManager* manager = nullptr;
};

TEST_F(HandBrakeButton, FirstFrameTakesThePlayersVehicle) {
  EXPECT_EQ(brake->mi_accel, 3);
  EXPECT_TRUE(brake->car);
  EXPECT_TRUE(brake->mrb_car);
  EXPECT_FLOAT_EQ(drag(), 0.1f);
}

TEST_F(HandBrakeButton, RollingOnTheGroundTheDragGrowsEveryFrameAndTheAxisStays) {
  registerManager();
  hold();
  rolling(5, 10 / AxisTouchButton::MphtoMps);  // 10 miles per hour forward
  EXPECT_NEAR(drag(), 0.1f + 5 * 0.5f, 1e-5);
  EXPECT_EQ(brake->axisValue, -1);
  EXPECT_EQ(VirtualInput::getAxis("Vertical"), 0);
  EXPECT_TRUE(manager->gb_handBrake);
  EXPECT_FALSE(logged("HANDBRAKE"));

  letGo();
  rolling(1, 10 / AxisTouchButton::MphtoMps);
  EXPECT_FLOAT_EQ(drag(), 0.1f);
  EXPECT_FALSE(manager->gb_handBrake);
}

TEST_F(HandBrakeButton, RollingBackwardsPushesTheOtherWay) {
  hold();
  rolling(2, -3);
  EXPECT_EQ(brake->axisValue, 1);
  EXPECT_NEAR(drag(), 1.1f, 1e-5) << "no manager: the braking runs all the same";
}

TEST_F(HandBrakeButton, AStandingVehicleIsHeldThroughTheAxis) {
  hold();
  rolling(4, 0);
  EXPECT_EQ(world.log().count("HANDBRAKE"), 4u);
  EXPECT_NEAR(std::fabs(VirtualInput::getAxis("Vertical")), 4 * 3 * DrivingGround::kStep, 1e-5);
  EXPECT_EQ(VirtualInput::getAxis("Vertical") > 0, brake->axisValue > 0);
  EXPECT_FLOAT_EQ(drag(), 0.1f);
}

// The vehicle counts as standing within 0.05 miles per hour either way: there
// the axis holds it ("HANDBRAKE"). Measured in the air, where no ground
// friction changes a crawl between the steps.
TEST_F(HandBrakeButton, AVehicleWithinFiveHundredthsOfAMileAnHourStands) {
  world.findWithTag("Player")->transform().setPosition({0, 200, 0});
  steps(1);
  struct Case {
    float mph;
    bool standing;
  };
  for (const Case& c : {Case{0.04f, true}, Case{-0.04f, true}, Case{0.07f, false}, Case{-0.07f, false},
                        Case{0.3f, false}}) {
    SCOPED_TRACE(c.mph);
    const size_t logs = world.log().count("HANDBRAKE");
    hold();
    rolling(1, c.mph / AxisTouchButton::MphtoMps);
    EXPECT_EQ(world.log().count("HANDBRAKE") - logs, c.standing ? 1u : 0u);
    letGo();
    rolling(1, 0);
  }
}

TEST_F(HandBrakeButton, SlidingOffTheButtonLetsGoToo) {
  registerManager();
  hold();
  rolling(3, 5);
  ASSERT_GT(drag(), 1);
  touchMove(1, {600, 400});
  rolling(1, 5);
  touchUp(1, {600, 400});
  rolling(1, 5);
  EXPECT_FLOAT_EQ(drag(), 0.1f);
  EXPECT_FALSE(manager->gb_handBrake);
}

TEST_F(HandBrakeButton, InTheAirTheDragStays) {
  hold();
  world.findWithTag("Player")->transform().setPosition({0, 50, 0});
  steps(2);
  rolling(3, 5);
  EXPECT_FLOAT_EQ(drag(), 0.1f);
}

}  // namespace
}  // namespace rl::test
