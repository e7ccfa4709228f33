/*
 * Checks what diamonds add to the stored score and when they lead to achievements. Each test opens
 * one or more stays in the driving scene and calls the manager's DaimondScore directly, without
 * diamond objects. The manager's count and running score belong to one stay, while the total in
 * Prefs carries over to the next, and the tests tell the two apart.
 */
#include "driving/driving_fixture.h"
#include "progression/achievement_handler.h"

namespace rl::test {
namespace {

class Diamonds : public DrivingTest {
 protected:
  // A fresh stay in the driving scene, with the diamond count text and,
  // when asked, the achievement tracker.
  void stay(bool withAchievements = true) {
    // Loading replaces the manager, so its count and running score begin again at 0. The count
    // text is not part of the scene and has to be bound after each load, before the first diamond.
    load();
    manager().mtext_dCount = world.createObject("DiamondCount")->addComponent<ScreenText>();
    if (withAchievements) world.createObject("Achievements")->addComponent<AchievementHandler>();
    frames(1);
  }
  void take(int n) {
    for (int i = 0; i < n; ++i) manager().DaimondScore();
  }
  float storedScore() { return Prefs::getFloat(GameSaveData::prefs_score); }
  int legend() { return Prefs::getInt(GameSaveData::prefs_legend); }
};

TEST_F(Diamonds, EachDiamondAddsTheRunningScoreOfTheStayToTheStoredTotal) {
  stay();
  take(1);
  EXPECT_TRUE(logged("Daimond Score: 5000"));
  EXPECT_EQ(manager().mtext_dCount->text(), "1");
  EXPECT_EQ(storedScore(), 5000);
  take(2);
  EXPECT_EQ(manager().mf_daimondScore, 15000);
  EXPECT_EQ(manager().mtext_dCount->text(), "3");
  EXPECT_EQ(storedScore(), 30000) << "the k-th diamond of a stay adds 5000 x k: 5000 + 10000 + 15000";
  EXPECT_FALSE(logged("Novice Treasure Hunter"));

  stay();
  take(1);
  EXPECT_EQ(manager().mf_daimondScore, 5000) << "a new stay starts from 0";
  EXPECT_EQ(storedScore(), 35000);
  take(1);
  EXPECT_EQ(storedScore(), 45000);
  EXPECT_FALSE(logged("Novice Treasure Hunter"));
  take(1);
  EXPECT_EQ(storedScore(), 60000);
  EXPECT_TRUE(logged("Novice Treasure Hunter")) << "the tracker is asked with the stored total, 60000";
}

TEST_F(Diamonds, ThirtyFiveInOneStayStoreTheLegendMarkerOnce) {
  stay();
  take(34);
  stay();
  // Falls one short of 35 in the first stay, so the first diamond of the second makes 35 in total
  // but only 1 in that stay. The next 34 reach 35 within it.
  take(1);
  EXPECT_EQ(legend(), 0) << "35 over two stays";
  take(34);
  EXPECT_EQ(legend(), 35);
  take(10);
  EXPECT_EQ(timesLogged("Legendry Daimond achieved"), 1u);
}

TEST_F(Diamonds, TheTrackerIsAskedOnlyWhileADiamondAwardIsOpen) {
  // Without a tracker in the scene, asking it ends the pickup before the legend step.
  stay(false);
  take(35);
  EXPECT_EQ(legend(), 0);
  EXPECT_EQ(manager().mf_daimondCount, 35) << "the steps before the call took effect";

  // The second stay also has no tracker, so the awards already held are the only difference from
  // the first.
  StaticVariables::sv_noviceTH = StaticVariables::sv_mediocreTH = true;
  stay(false);
  take(35);
  EXPECT_EQ(legend(), 35) << "with both awards held no call is made";
}

}  // namespace
}  // namespace rl::test
