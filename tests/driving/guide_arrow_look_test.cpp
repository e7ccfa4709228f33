// What the guide arrows tell: the distance beside the guide arrow to what it
// points at, the arrow put away where nothing aims it, and "CheckPoint" mode's
// own arrow and hint to the ring's shown gate.
#include "driving/check_point_manager.h"
#include "driving/checkpoint_trig.h"
#include "driving/driving_fixture.h"
#include "driving/guide_arrow_hint.h"
#include "driving/guide_distance.h"
#include "driving/ring_gate_guide.h"
#include "driving/guide_look.h"
#include "platform/render.h"

namespace rl::test {
namespace {

// Only x and z count, so (30, 50, 40) gives the square root of 900 + 1600, which is 50. Metres are
// printed as whole numbers and kilometres with one decimal.
TEST(GuideDistanceText, ReadsInMetresThenKilometresAlongTheGround) {
  EXPECT_EQ(game::distanceText({0, 0, 0}, {30, 50, 40}), "50 m") << "height left out";
  EXPECT_EQ(game::distanceText({0, 0, 0}, {0, 0, 0.4f}), "0 m");
  EXPECT_EQ(game::distanceText({0, 0, 0}, {999.4f, 0, 0}), "999 m");
  // The unit follows the rounded figure: 999.6 would round to 1000 m and so reads "1.0 km", while
  // 999.4 still reads "999 m".
  EXPECT_EQ(game::distanceText({0, 0, 0}, {999.6f, 0, 0}), "1.0 km");
  EXPECT_EQ(game::distanceText({10, 0, 0}, {10, 0, 2460}), "2.5 km");
}

// Opacity is 0.9 from 60 m outward, 0.3 from 15 m inward, and linear between. 37.5 m lies halfway
// through that 45 m band, so it gives 0.3 + 0.5 * 0.6 = 0.6.
TEST(GuideDistanceText, TheArrowFadesAsItsTargetComesNear) {
  EXPECT_FLOAT_EQ(game::guideAlpha(500), 0.9f);
  EXPECT_FLOAT_EQ(game::guideAlpha(60), 0.9f);
  EXPECT_FLOAT_EQ(game::guideAlpha(37.5f), 0.6f);
  EXPECT_FLOAT_EQ(game::guideAlpha(15), 0.3f);
  EXPECT_FLOAT_EQ(game::guideAlpha(0), 0.3f);
}

class GuideLook : public DrivingTest {
 protected:
  TextMesh& addDistance() {
    GameObject* g = world.createObject("GuideDistance");
    TextMesh* text = g->addComponent<TextMesh>();
    g->addComponent<GuideDistance>()->mg_arrow = object("Arrow");
    // Called by hand once mg_arrow is assigned, so that this start-up step runs with the arrow in
    // place.
    g->getComponent<GuideDistance>()->awake();
    frames(1);
    return *text;
  }
  Renderer& arrow() { return *object("Arrow")->getComponent<Renderer>(); }
};

TEST_F(GuideLook, TheDistanceIsToTheArrowsTargetAndOnlyWhileTheArrowIsUp) {
  load(3);
  TextMesh& text = addDistance();
  ASSERT_TRUE(text.enabled());
  // The arrow stands at the origin; level 3's board position is (30, 0, 100).
  EXPECT_EQ(text.text(), "104 m");
  startLevel();
  frames(1);
  EXPECT_EQ(text.text(), "20 m") << "the first gate, at (20, 1000, 0) under the level object";
  // At 20 m the fade gives 0.3 + (20 - 15) / 45 * 0.6, about 0.37. The gate's height of 1000 plays
  // no part.
  EXPECT_NEAR(arrow().alpha(), game::guideAlpha(20), 1e-5) << "near its gate the arrow lets it show through";
  manager().BackToGame();
  frames(1);
  EXPECT_FALSE(text.enabled()) << "the arrow is hidden after a level";
  load(3, "FreeRoam");
  EXPECT_FALSE(addDistance().enabled()) << "no arrow outside Traffic";
}

TEST_F(GuideLook, WithNoManagerToTurnItTheArrowIsPutAway) {
  DrivingScene::add(world);
  ASSERT_EQ(world.loadSceneNow("Traffic").error(), "");
  object("Manager")->setActive(false);  // a scene with the vehicle but no driving-scene manager
  frames(1);
  // The arrow is still up here, which ties the change checked below to GuideDistance, the one
  // thing added in between.
  ASSERT_TRUE(arrow().enabled());
  TextMesh& text = addDistance();
  EXPECT_FALSE(arrow().enabled());
  EXPECT_FALSE(text.enabled());
}

class RingGuide : public DrivingTest {
 protected:
  static constexpr int kRing = 5;
  void SetUp() override {
    DrivingTest::SetUp();
    load(3, "CheckPoint");
    GameObject* chain = world.createObject("Ring");
    // The ring stays inactive until all five gates are in mg_checkPoint, so activating it presents
    // the manager with a full list.
    chain->setActive(false);
    CheckPointManager* m = chain->addComponent<CheckPointManager>();
    for (int n = 1; n <= kRing; ++n) {
      GameObject* g = world.createObject("Checkpoint" + std::to_string(n));
      // Gate n stands at x = -100 * n, which is where the readings of 100 m for gate 1 and 200 m
      // for gate 2 come from.
      g->transform().setPosition({-100.0f * n, 0, 0});
      g->addComponent<CheckpointTrig>();
      m->mg_checkPoint.push_back(g);
    }
    chain->setActive(true);
    GameObject* a = world.createObject("RingArrow");
    ringArrow = a->addComponent<MeshRenderer>();
    ringText = world.createObject("RingDistance")->addComponent<TextMesh>();
    a->addComponent<RingGateGuide>()->mtext_distance = ringText;
    GameObject* h = world.createObject("RingHint");
    hint = h->addComponent<ScreenText>();
    h->addComponent<GuideArrowHint>()->mb_ring = true;
    tap({1100, 650});  // the tutorial overlay
    frames(30);
  }
  MeshRenderer* ringArrow = nullptr;
  TextMesh* ringText = nullptr;
  ScreenText* hint = nullptr;
};

TEST_F(RingGuide, PointsAtTheRingsShownGateAndFollowsItRoundTheRing) {
  EXPECT_TRUE(ringArrow->enabled());
  EXPECT_TRUE(ringText->enabled());
  EXPECT_TRUE(hint->enabled());
  EXPECT_EQ(hint->text(), "Drive through the ring: gate 1 / 5");
  EXPECT_EQ(ringText->text(), "100 m");
  // Local +z is the arrow's forward direction. A dot product above 0.99 leaves room for an error
  // of about 8 degrees.
  const Vec3 ahead = ringArrow->transform().rotation() * Vec3(0, 0, 1);
  EXPECT_GT(glm::dot(ahead, Vec3(-1, 0, 0)), 0.99f) << "turned toward gate 1";
  EXPECT_FALSE(object("Arrow")->getComponent<Renderer>()->enabled()) << "the manager's arrow keeps its rule";

  // The trigger is called directly and the vehicle stays put, so the reading doubles only because
  // the target moved on to gate 2.
  object("Checkpoint1")->getComponent<CheckpointTrig>()->onTriggerEnter(carCollider());
  frames(1);
  EXPECT_EQ(hint->text(), "Drive through the ring: gate 2 / 5");
  EXPECT_EQ(ringText->text(), "200 m");
}

TEST_F(RingGuide, GivesWayToATimedLevelsArrow) {
  // The flag alone is raised, with no level started, so the ring's arrow, distance and hint must
  // all yield to it.
  manager().mb_showDirection = true;  // as a level's first gate sets it
  frames(1);
  EXPECT_FALSE(ringArrow->enabled());
  EXPECT_FALSE(ringText->enabled());
  EXPECT_FALSE(hint->enabled());
}

}  // namespace
}  // namespace rl::test
