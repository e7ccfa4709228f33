// Diamond pickups: the spin, the pickup in its order (sound, score,
// sparkle, removal), what ends it early, and the diamond achievements the
// stored score leads to.
#include <string>
#include <vector>

#include "driving/daimond_trig.h"
#include "driving/game_manager.h"
#include "engine/audio/audio_service.h"
#include "platform/audio.h"
#include "platform/gui.h"
#include "platform/physics.h"
#include "progression/achievement_handler.h"
#include "state/game_save_data.h"
#include "state/sounds_manager.h"
#include "support/progress_fixture.h"

namespace rl {
namespace {

// Sets up stays by hand in an empty scene instead of the full driving scene, so that a test can
// leave out the sound registry, the tracker or the manager and see where a pickup stops.
class DiamondTest : public test::ProgressTest {
 protected:
  void SetUp() override {
    ProgressTest::SetUp();
    world.service<AudioService>()->addClip("diamond", 1);
    world.addTemplate("DaimondEffect", R"({"objects":[{"id":1,"name":"Sparkle"}]})");
    world.addScene("Empty", R"({"objects":[]})");
  }

  // One stay in the open world: the sound registry, the tracker, the
  // manager with its count text, and the player's vehicle.
  void startStay(bool withSounds = true, bool withTracker = true, bool withManager = true) {
    // Loading the empty scene drops the objects of the previous stay. A second stay without a
    // manager depends on this, as the earlier one would otherwise still answer.
    world.loadSceneNow("Empty");
    if (withSounds) spawn<SoundsManager>("Sounds")->_diamond = AudioClip::named("diamond");
    if (withTracker) spawn<AchievementHandler>("Achievements");
    if (withManager) {
      GameObject* go = world.createObject("GameManager");
      // The object stays inactive until mtext_dCount is bound, so the manager does not go live
      // with the field unset.
      go->setActive(false);
      manager = go->addComponent<GameManager>();
      hudCount = world.createObject("Count")->addComponent<ScreenText>();
      manager->mtext_dCount = hudCount;
      go->setActive(true);
    }
    GameObject* car = world.createObject("Car");
    // The tag is what makes this collider count as the player; the bus in a later test has none
    // and takes nothing.
    car->setTag("Player");
    player = car->addComponent<BoxCollider>();
    frames(1, 0.02f);
    // Messages and clips from the setup are dropped after the first frame, so a test sees only
    // what its pickups cause.
    world.log().clear();
    world.service<AudioService>()->clearRecords();
  }
  DaimondTrig* diamond(Vec3 at = {5, 1, 5}) {
    GameObject* go = world.createObject("Daimond");
    go->transform().setPosition(at);
    go->addComponent<BoxCollider>()->setTrigger(true);
    DaimondTrig* d = go->addComponent<DaimondTrig>();
    frames(1, 0.02f);
    return d;
  }
  // Takes n diamonds, one frame each.
  void take(int n) {
    for (int i = 0; i < n; ++i) {
      // diamond() has already run one frame for the new object. The frame after the trigger
      // completes the removal, so the next round starts without the old diamond.
      diamond()->onTriggerEnter(*player);
      frames(1, 0.02f);
    }
  }
  float stored() { return Prefs::getFloat(GameSaveData::prefs_score); }
  std::vector<std::string> sounds() { return world.service<AudioService>()->playedClips(); }

  // startStay sets these for the current stay. A stay without a manager leaves manager and
  // hudCount as they were, so they must not be used in it.
  GameManager* manager = nullptr;
  ScreenText* hudCount = nullptr;
  Collider* player = nullptr;
};

TEST_F(DiamondTest, SpinsEightyDegreesPerSecondOfGameTime) {
  startStay();
  DaimondTrig* d = diamond();
  const Quat before = d->transform().rotation();
  // 25 frames of 0.02 s make 0.5 s, and 80 degrees per second give 40 degrees. The up axis keeps
  // its direction, so the turn is about the vertical.
  frames(25, 0.02f);
  EXPECT_NEAR(math::angle(before, d->transform().rotation()), 40, 0.1f);
  EXPECT_NEAR(math::angle(d->transform().up(), Vec3(0, 1, 0)), 0, 1e-3);
  // A time scale of 0 stops game time while frames go on, as in a paused game.
  Time::setTimeScale(0);
  const Quat paused = d->transform().rotation();
  frames(10, 0.02f);
  EXPECT_NEAR(math::angle(paused, d->transform().rotation()), 0, 1e-4);
}

TEST_F(DiamondTest, APickupSoundsScoresSparklesAndRemovesTheDiamond) {
  startStay();
  DaimondTrig* d = diamond({5, 1, 5});
  d->onTriggerEnter(*player);
  EXPECT_EQ(sounds(), (std::vector<std::string>{"diamond"}));
  EXPECT_TRUE(logged("Daimond Score: 5000"));
  EXPECT_EQ(hudCount->text(), "1");
  EXPECT_FLOAT_EQ(stored(), 5000);
  GameObject* sparkle = world.find("Sparkle");
  ASSERT_NE(sparkle, nullptr);
  EXPECT_NEAR(math::distance(sparkle->transform().position(), Vec3(5, 1, 5)), 0, 1e-5);
  EXPECT_NEAR(math::angle(sparkle->transform().rotation(), math::identity()), 0, 1e-3);
  // The removal shows only after a frame; sound, score and sparkle are already there when the
  // trigger call returns.
  frames(1, 0.02f);
  EXPECT_EQ(world.find("Daimond"), nullptr);
}

TEST_F(DiamondTest, TheStoredScoreEarnsTheTreasureHunters) {
  // The first diamond adds 5000 and makes 50000, which is enough for the first award.
  Prefs::setFloat(GameSaveData::prefs_score, 45000);
  startStay();
  take(1);
  EXPECT_TRUE(StaticVariables::sv_noviceTH);
  EXPECT_TRUE(logged("Novice Treasure Hunter"));
  take(4);  // 45000 + 5000 + 10000 + ... + 25000 = 120000 stored: not yet the second
  EXPECT_FALSE(StaticVariables::sv_mediocreTH);
  take(1);  // + 30000 = 150000
  EXPECT_TRUE(StaticVariables::sv_mediocreTH);
  EXPECT_EQ(count("Mediocre Treasure Hunter"), 1u);
}

TEST_F(DiamondTest, OnlyThePlayerTakesADiamondAndOnlyOnce) {
  startStay();
  DaimondTrig* d = diamond();
  Collider* traffic = world.createObject("Bus")->addComponent<BoxCollider>();
  d->onTriggerEnter(*traffic);
  EXPECT_FLOAT_EQ(stored(), 0);
  d->onTriggerEnter(*player);
  // The diamond still exists until the frame ends, so it must remember that it was taken. Counting
  // twice would store 5000 + 10000 = 15000.
  d->onTriggerEnter(*player);  // a second collider in the same step
  EXPECT_FLOAT_EQ(stored(), 5000);
  EXPECT_EQ(hudCount->text(), "1");
}

TEST_F(DiamondTest, APickupEndsWhereARegisteredInstanceIsMissing) {
  // The sound comes first in a pickup, so without its registry the score and the removal are not
  // reached, and the diamond stays in place.
  startStay(false);
  DaimondTrig* d = diamond();
  d->onTriggerEnter(*player);  // no sound registry: nothing happens
  frames(1, 0.02f);
  EXPECT_FLOAT_EQ(stored(), 0);
  EXPECT_NE(world.find("Daimond"), nullptr);

  startStay(true, true, false);
  d = diamond();
  d->onTriggerEnter(*player);  // no manager: heard, but not scored or removed
  frames(1, 0.02f);
  EXPECT_EQ(sounds(), (std::vector<std::string>{"diamond"}));
  EXPECT_FLOAT_EQ(stored(), 0);
  EXPECT_NE(world.find("Daimond"), nullptr);
}

TEST_F(DiamondTest, WithoutTheSparkleTemplateThePickupStillCounts) {
  // Replaces the template added in SetUp under the same name. The sparkle is only decoration: its
  // absence is logged, and the score and the removal go ahead.
  world.addTemplate("DaimondEffect", R"({"objects":[]})");  // no root object: no template
  startStay();
  take(1);
  EXPECT_FLOAT_EQ(stored(), 5000);
  EXPECT_TRUE(logged("[error] DaimondTrig on 'Daimond': the template \"DaimondEffect\" is missing"));
  EXPECT_EQ(world.find("Daimond"), nullptr);
}

TEST_F(DiamondTest, DrivingThroughADiamondTakesItOnThePhysicsStep) {
  startStay();
  Rigidbody* body = player->gameObject().addComponent<Rigidbody>();
  body->setUseGravity(false);
  diamond({0, 0, 6});
  // At 12 units per second the 60 frames of 0.02 s cover 14.4 units, so the vehicle passes the
  // diamond at z = 6 with room to spare. Gravity is off to keep it at the diamond's height.
  body->setVelocity({0, 0, 12});
  frames(60, 0.02f);
  EXPECT_FLOAT_EQ(stored(), 5000);
  EXPECT_EQ(world.find("Daimond"), nullptr);
}

}  // namespace
}  // namespace rl
