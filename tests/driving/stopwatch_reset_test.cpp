// The stopwatch label and the reset button's lift of the player's vehicle.
#include <string>
#include <vector>

#include "driving/forced_reset.h"
#include "driving/timer.h"
#include "platform/gui.h"
#include "support/progress_fixture.h"

namespace rl {
namespace {

// The engine caps how much time a single frame may pass on, and the stopwatch cases need very long
// frames: the step from 599.5 to 6000 seconds is one frame of 5400.5 seconds, which reaches the
// timer whole only under a cap this high.
WorldConfig longFrames() {
  WorldConfig c;
  c.maximumDeltaTime = 10000;  // one step may stand for minutes of play
  return c;
}

class StopwatchTest : public test::ProgressTest {
 protected:
  StopwatchTest() : ProgressTest(longFrames()) {}
  void SetUp() override {
    ProgressTest::SetUp();
    GameObject* go = world.createObject("Stopwatch");
    label = go->addComponent<Label>();
    Timer* t = go->addComponent<Timer>();
    t->timerLabel = label;
    // Its 0.25 seconds are not counted, so every test begins with the label at zero.
    frames(1, 0.25f);  // the first frame starts the stopwatch
  }
  Label* label = nullptr;
};

TEST_F(StopwatchTest, ShowsMinutesSecondsAndHundredths) {
  EXPECT_EQ(label->text(), "00 : 00 : 00");
  // The times are totals since the start, not steps. 75.25 splits into 1 minute, 15 seconds and 25
  // hundredths. The fractions are exact in a float, so rounding cannot change the last digits.
  // 6000 shows that minutes grow to three digits instead of rolling over into hours.
  const std::vector<std::pair<float, std::string>> cases = {
      {0.5f, "00 : 00 : 50"}, {75.25f, "01 : 15 : 25"}, {599.5f, "09 : 59 : 50"}, {6000, "100 : 00 : 00"}};
  float elapsed = 0;
  for (const auto& [at, shown] : cases) {
    SCOPED_TRACE(at);
    // The frame covers only the difference to the previous total: 75.25 after 0.5 is a step of
    // 74.75 seconds.
    frames(1, at - elapsed);
    elapsed = at;
    EXPECT_EQ(label->text(), shown);
  }
}

TEST_F(StopwatchTest, StandsStillWhilePausedAndGoesOnWithoutAJump) {
  frames(1, 1.5f);
  Time::setTimeScale(0);
  // Ten seconds of real frames pass at time scale 0 and must add nothing, so the quarter second
  // after resuming gives 1.75 and not 11.75.
  frames(10, 1.0f);
  EXPECT_EQ(label->text(), "00 : 01 : 50");
  Time::setTimeScale(1);
  frames(1, 0.25f);
  EXPECT_EQ(label->text(), "00 : 01 : 75");
}

class ResetTest : public test::ProgressTest {};

TEST_F(ResetTest, EachPressLiftsTheVehicleOneMoreUnitAndKeepsItsRotation) {
  GameObject* car = world.createObject("Car");
  car->setTag("Player");
  const Quat upsideDown = math::euler(0, 30, 180);
  car->transform().setPositionAndRotation(Vec3(4, 2, -7), upsideDown);
  ForcedReset* reset = spawn<ForcedReset>("Resetter");
  frames(1);
  ASSERT_EQ(ForcedReset::mscript_reset, reset);
  EXPECT_NEAR(math::angle(reset->mq_rotCar, upsideDown), 0, 1e-3);

  // Two presses take y from 2 to 3 to 4, while x and z keep their values.
  ForcedReset::mscript_reset->ResetVehicle();
  ForcedReset::mscript_reset->ResetVehicle();
  EXPECT_NEAR(car->transform().position().y, 4, 1e-5);
  EXPECT_NEAR(car->transform().position().x, 4, 1e-5);
  EXPECT_NEAR(car->transform().position().z, -7, 1e-5);
  EXPECT_NEAR(math::angle(car->transform().rotation(), upsideDown), 0, 1e-3);
}

TEST_F(ResetTest, DisablingEitherClearsTheRegistrationAndWithoutAVehicleNothingMoves) {
  ForcedReset* first = spawn<ForcedReset>("First");
  ForcedReset* second = spawn<ForcedReset>("Second");
  frames(1);
  EXPECT_TRUE(logged("[error] ForcedReset on 'First': no object tagged \"Player\""));
  // The second instance was enabled while the slot was taken, so the first one keeps it.
  EXPECT_EQ(ForcedReset::mscript_reset, first);
  second->gameObject().setActive(false);
  EXPECT_FALSE(ForcedReset::mscript_reset) << "any instance's disabling clears it";
  first->ResetVehicle();  // no vehicle: nothing to lift, no crash
  // Enabling fills an empty slot, so the second instance gets it now although the first is still
  // active.
  second->gameObject().setActive(true);
  EXPECT_EQ(ForcedReset::mscript_reset, second);
  first->gameObject().setActive(false);
  EXPECT_FALSE(ForcedReset::mscript_reset);
}

}  // namespace
}  // namespace rl
