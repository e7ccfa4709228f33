// The distance the player's vehicle covers reaches the running total in
// metres, forwards and backwards, and the drive's text starts at "0".
#include "platform/gui.h"
#include "platform/physics.h"
#include "platform/vehicle.h"
#include "progression/achievement_handler.h"
#include "progression/driven_distance.h"
#include "state/game_save_data.h"
#include "support/progress_fixture.h"

namespace rl {
namespace {

class DrivenDistanceTest : public test::ProgressTest {
 protected:
  // A vehicle body gliding freely (no ground, no gravity) and the meter.
  void SetUp() override {
    ProgressTest::SetUp();
    GameObject* car = world.createObject("Car");
    car->setTag("Player");
    body = car->addComponent<Rigidbody>();
    body->setUseGravity(false);
    car->addComponent<VehicleController>();
    GameObject* hud = world.createObject("Km");
    text = hud->addComponent<ScreenText>();
    text->setText("old");
    meter = hud->addComponent<DrivenDistance>();
    meter->mtext_km = text;
  }
  Rigidbody* body = nullptr;
  ScreenText* text = nullptr;
  DrivenDistance* meter = nullptr;
};

TEST_F(DrivenDistanceTest, EveryMetreDrivenEitherWayReachesTheRunningTotal) {
  Prefs::setFloat(GameSaveData::prefs_driven, 2);
  AchievementHandler* a = spawn<AchievementHandler>("Achievements");
  frames(1, 0.02f);
  EXPECT_EQ(text->text(), "0");
  EXPECT_TRUE(meter->mscript_car);
  const float before = a->mf_achvDist;

  body->setVelocity({0, 0, 10});
  frames(100, 0.02f);  // 2 s forwards
  body->setVelocity({0, 0, -5});
  frames(100, 0.02f);  // 2 s backwards
  EXPECT_NEAR(meter->mf_distance, 30, 0.5f);
  EXPECT_NEAR(a->mf_achvDist - before, 0.030f, 0.0005f);
  EXPECT_EQ(text->text(), "0.03");
}

TEST_F(DrivenDistanceTest, WithoutATrackerTheDriveIsStillMeasured) {
  frames(1, 0.02f);
  body->setVelocity({0, 0, 20});
  frames(50, 0.02f);
  EXPECT_NEAR(meter->mf_distance, 20, 0.5f);
  EXPECT_FALSE(AchievementHandler::mscript_achievements);
}

TEST_F(DrivenDistanceTest, NothingCountsWhilePaused) {
  frames(1, 0.02f);
  body->setVelocity({0, 0, 20});
  Time::setTimeScale(0);
  frames(50, 0.02f);
  EXPECT_EQ(meter->mf_distance, 0);
}

}  // namespace
}  // namespace rl
