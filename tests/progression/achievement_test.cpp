// Achievements from stored progress and from the running total, each with
// its log text; the running total and when it is stored.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "progression/achievement_handler.h"
#include "state/game_save_data.h"
#include "support/progress_fixture.h"

namespace rl {
namespace {

// In the order they are awarded; a stored distance of 2000 km earns all five.
const std::vector<std::string> kDistanceNames = {"Driving Test passed", "Novice Driver", "Mediocre Driver",
                                                 "Pro Driver", "All Car unlocked"};

// Awards are judged by their log lines, so the tests compare the whole list to catch wrong order
// and repeats as well as missing ones.
class AchievementTest : public test::ProgressTest {
 protected:
  // The frame runs the handler's first step, which reads the stored totals and gives the awards
  // they earn. Set Prefs and the static flags before calling this.
  AchievementHandler* handler() {
    AchievementHandler* a = spawn<AchievementHandler>("Achievements");
    frames(1);
    return a;
  }
  // The award lines of the log, in order.
  std::vector<std::string> awards() {
    // Only whole lines that equal a name count. A new award must be added here, or the tests
    // comparing awards() will not see it.
    static const std::vector<std::string> all = {
        "Driving Test passed",      "Novice Driver",       "Mediocre Driver",          "Pro Driver",
        "All Car unlocked",         "Novice Treasure Hunter", "Mediocre Treasure Hunter", "All levels complete",
        "Game Complete Achievement"};
    std::vector<std::string> out;
    for (const std::string& l : logLines())
      if (std::find(all.begin(), all.end(), l) != all.end()) out.push_back(l);
    return out;
  }
};

TEST_F(AchievementTest, FreshInstallChecksAndAwardsNothing) {
  handler();
  frames(3);
  EXPECT_TRUE(logged("Check Distance: 0"));
  EXPECT_TRUE(logged("Check Score: 0"));
  EXPECT_TRUE(awards().empty());
}

struct StoredCase {
  float km;
  float score;
  int levels;
  std::vector<std::string> awarded;
};

TEST_F(AchievementTest, FirstFrameAwardsWhatTheStoredProgressEarns) {
  // The first row sits just under three limits at once: 49.99 km, 49999 points and 10 levels earn
  // nothing, while 50 km, 50000 points and 11 levels each earn an award.
  const std::vector<StoredCase> cases = {
      {49.99f, 49999, 10, {}},
      {50, 0, 0, {"Driving Test passed"}},
      {900, 0, 0, {"Driving Test passed", "Novice Driver", "Mediocre Driver", "Pro Driver"}},
      {2000, 0, 0, kDistanceNames},
      {0, 50000, 0, {"Novice Treasure Hunter"}},
      {0, 125000, 0, {"Novice Treasure Hunter", "Mediocre Treasure Hunter"}},
      {0, 0, 11, {"All levels complete"}},
  };
  for (const StoredCase& c : cases) {
    SCOPED_TRACE(c.km + c.score + static_cast<float>(c.levels));
    // The award flags are static and outlive a handler, so without this reset one row's flags
    // would carry over into the next. The log is emptied for the same reason.
    StaticVariables::restoreStartValues();
    world.log().clear();
    Prefs::setFloat(GameSaveData::prefs_driven, c.km);
    Prefs::setFloat(GameSaveData::prefs_score, c.score);
    Prefs::setInt(GameSaveData::prefs_unlockedLevels, c.levels);
    AchievementHandler* a = handler();
    EXPECT_TRUE(logged("Check Distance: " + fmt::text(c.km)));
    EXPECT_TRUE(logged("Check Score: " + fmt::text(c.score)));
    EXPECT_EQ(awards(), c.awarded);  // all in the first step
    frames(5);
    // The log still holds the first step's lines, so an award given twice would make this list
    // longer.
    EXPECT_EQ(awards(), c.awarded);  // and none again
    EXPECT_EQ(StaticVariables::sv_allLevelsComplete, c.levels > 10);
    destroy(&a->gameObject());
    frames(1);
  }
}

// 60 km earns the driving test and its flag is already set, yet the start announces it once more.
// Contrast this with the running total, which passes over a flag that is already held.
TEST_F(AchievementTest, HeldFlagsAreAnnouncedAgainWhenASceneStarts) {
  Prefs::setFloat(GameSaveData::prefs_driven, 60);
  StaticVariables::sv_drivingTestPassed = true;
  handler();
  EXPECT_EQ(count("Driving Test passed"), 1u);
}

TEST_F(AchievementTest, AJumpOfTheRunningTotalAwardsOnePerFrameLowestFirst) {
  Prefs::setFloat(GameSaveData::prefs_driven, 40);
  AchievementHandler* a = handler();
  // Sets the total directly, in kilometres. The stored 40 km earned nothing at the start, so every
  // award below comes from the jump to 400.
  a->mf_achvDist = 400;
  frames(1);
  EXPECT_EQ(awards(), (std::vector<std::string>{"Driving Test passed"}));
  frames(1);
  EXPECT_EQ(awards(), (std::vector<std::string>{"Driving Test passed", "Novice Driver"}));
  // One more frame would do for the third award; the other four show that 400 km stops short of
  // "Pro Driver".
  frames(5);
  EXPECT_EQ(awards(), (std::vector<std::string>{"Driving Test passed", "Novice Driver", "Mediocre Driver"}));
  EXPECT_TRUE(StaticVariables::sv_mediocreDriver);
  EXPECT_FALSE(StaticVariables::sv_proDriver);
}

// The flag is set while the stored distance is 0, so the start announces nothing. The drive then
// reaches 200 km, and the first line is the next award, not the one already held.
TEST_F(AchievementTest, ADistanceFlagHeldFromElsewhereIsPassedOver) {
  StaticVariables::sv_drivingTestPassed = true;
  AchievementHandler* a = handler();
  a->DistanceDriven(200000);  // 200 km
  frames(3);
  EXPECT_EQ(awards(), (std::vector<std::string>{"Novice Driver"}));
}

// 130000 is enough for both awards, but a call gives only the lowest one not yet held: the second
// call brings the other and the third adds nothing.
TEST_F(AchievementTest, DiamondAchievementsOnePerCall) {
  AchievementHandler* a = handler();
  a->DaimondAchievements(49999);
  EXPECT_TRUE(awards().empty());
  a->DaimondAchievements(130000);
  EXPECT_EQ(awards(), (std::vector<std::string>{"Novice Treasure Hunter"}));
  a->DaimondAchievements(130000);
  a->DaimondAchievements(130000);
  EXPECT_EQ(awards(), (std::vector<std::string>{"Novice Treasure Hunter", "Mediocre Treasure Hunter"}));
  EXPECT_TRUE(StaticVariables::sv_noviceTH && StaticVariables::sv_mediocreTH);
}

// The call itself leaves the flag alone, so it repeats its line until something else sets
// sv_allLevelsComplete.
TEST_F(AchievementTest, GameCompleteIsAnnouncedEachCallUntilTheFlagIsSet) {
  AchievementHandler* a = handler();
  a->CompletedAllLevels();
  a->CompletedAllLevels();
  EXPECT_EQ(count("Game Complete Achievement"), 2u);
  EXPECT_FALSE(StaticVariables::sv_allLevelsComplete);
  StaticVariables::sv_allLevelsComplete = true;
  a->CompletedAllLevels();
  EXPECT_EQ(count("Game Complete Achievement"), 2u);
}

// Drives are given in metres and the total is kept in kilometres: 10 + 1500 / 1000 = 11.5. Driving
// changes only the total in memory at first; addToPrefs() writes it to the store.
TEST_F(AchievementTest, RunningTotalStartsFromTheStoredOneAndIsStoredOnPause) {
  Prefs::setFloat(GameSaveData::prefs_driven, 10);
  AchievementHandler* a = handler();
  EXPECT_EQ(AchievementHandler::mscript_achievements, a);
  EXPECT_FLOAT_EQ(a->mf_achvDist, 10);
  a->DistanceDriven(1500);
  EXPECT_FLOAT_EQ(a->mf_achvDist, 11.5f);
  EXPECT_FLOAT_EQ(Prefs::getFloat(GameSaveData::prefs_driven), 10);
  a->addToPrefs();
  EXPECT_FLOAT_EQ(Prefs::getFloat(GameSaveData::prefs_driven), 11.5f);
}

// A single NaN added to the total would make it NaN for good, and the next store would then save
// it. Each bad value must therefore be refused before the sum, leaving 10 both in memory and in
// Prefs.
TEST_F(AchievementTest, ABrokenDistanceIsRefusedAndTheTotalKept) {
  Prefs::setFloat(GameSaveData::prefs_driven, 10);
  AchievementHandler* a = handler();
  a->DistanceDriven(std::nanf(""));
  a->DistanceDriven(-500);
  a->DistanceDriven(INFINITY);
  EXPECT_FLOAT_EQ(a->mf_achvDist, 10);
  EXPECT_TRUE(logged("[error] AchievementHandler: ignored a driven distance of -500 m"));
  a->addToPrefs();
  EXPECT_FLOAT_EQ(Prefs::getFloat(GameSaveData::prefs_driven), 10);
}

// No addToPrefs() is called here: deactivating the object stores 10 + 2.5 = 12.5 km by itself and
// also clears the static registration.
TEST_F(AchievementTest, LeavingTheSceneKeepsTheDistanceSinceTheLastPause) {
  Prefs::setFloat(GameSaveData::prefs_driven, 10);
  AchievementHandler* a = handler();
  a->DistanceDriven(2500);
  a->gameObject().setActive(false);
  EXPECT_FLOAT_EQ(Prefs::getFloat(GameSaveData::prefs_driven), 12.5f);
  EXPECT_FALSE(AchievementHandler::mscript_achievements);
}

// No frame has run, so this handler has not taken over the stored total; writing its own would
// wipe out the 321 km.
TEST_F(AchievementTest, AHandlerGoneBeforeItsFirstFrameStoresNothing) {
  Prefs::setFloat(GameSaveData::prefs_driven, 321);
  AchievementHandler* a = spawn<AchievementHandler>("Achievements");
  a->gameObject().setActive(false);
  EXPECT_FLOAT_EQ(Prefs::getFloat(GameSaveData::prefs_driven), 321);
}

// Disabling either handler clears the registration; only the one that was
// driven stores, so the other's total read at its start undoes nothing.
TEST_F(AchievementTest, DisablingEitherHandlerClearsTheRegistrationAndOnlyTheDrivenOneStores) {
  Prefs::setFloat(GameSaveData::prefs_driven, 5);
  AchievementHandler* first = handler();
  AchievementHandler* second = handler();
  // The handler that came first stays registered when a second one starts.
  EXPECT_EQ(AchievementHandler::mscript_achievements, first);
  first->DistanceDriven(1000);
  second->gameObject().setActive(false);
  EXPECT_FALSE(AchievementHandler::mscript_achievements);
  // The second handler leaves without storing, so Prefs still holds 5 and the first one's
  // kilometre is as yet only in memory.
  EXPECT_FLOAT_EQ(Prefs::getFloat(GameSaveData::prefs_driven), 5);
  frames(30 * 60);
  EXPECT_FLOAT_EQ(Prefs::getFloat(GameSaveData::prefs_driven), 6) << "the drive is kept by the periodic store";
  first->gameObject().setActive(false);
  // Still 6, not 7: the total is written as a whole, so storing it again does not count the drive
  // twice.
  EXPECT_FLOAT_EQ(Prefs::getFloat(GameSaveData::prefs_driven), 6);
}

// What the store holds never lags the running total by more than 0.1 km,
// nor by more than 10 s of driving at a crawl: a kill loses no more.
TEST_F(AchievementTest, TheStoredDistanceLagsTheDriveByAtMostATenthOfAKilometre) {
  struct Pace {
    const char* name;
    float metresPerSecond;
    float boundKm;
  };
  // At 30 and 90 m/s, 0.1 km is covered in under 4 s, so the distance limit applies. At 2 m/s the
  // time limit comes first: 10 s make 20 m, or 0.02 km.
  for (const Pace& p : {Pace{"fast", 30, 0.1f}, Pace{"very fast", 90, 0.1f}, Pace{"crawl", 2, 0.02f}}) {
    SCOPED_TRACE(p.name);
    Prefs::setFloat(GameSaveData::prefs_driven, 0);
    AchievementHandler* a = handler();
    float worst = 0;
    // 3600 steps of 1/60 s are one minute of driving.
    for (int f = 0; f < 60 * 60; ++f) {
      a->DistanceDriven(p.metresPerSecond / 60);
      frames(1, 1.0f / 60);
      // Measured after the frame, so that a store made during that frame counts.
      worst = std::max(worst, a->mf_achvDist - Prefs::getFloat(GameSaveData::prefs_driven));
    }
    // The fast pace drives 30 * 60 / 1000 = 1.8 km, so at least 1.7 must be stored, less the
    // rounding allowance. This is read while the handler is still active, so storing on leaving
    // cannot help.
    EXPECT_GE(Prefs::getFloat(GameSaveData::prefs_driven), p.metresPerSecond * 60 / 1000 - p.boundKm - 1e-3f)
        << "stored along the way";
    EXPECT_LE(worst, p.boundKm + 1e-4f);
    world.destroy(&a->gameObject());
    frames(1);
  }
}

// 700 m must reach the store as 0.7 km through the pause alone, without a call of addToPrefs().
TEST_F(AchievementTest, GoingToTheBackgroundStoresTheRunningTotal) {
  AchievementHandler* a = handler();
  a->DistanceDriven(700);
  world.applicationPause(true);
  EXPECT_FLOAT_EQ(Prefs::getFloat(GameSaveData::prefs_driven), 0.7f);
}

TEST_F(AchievementTest, ShortStepsStillCountAtALargeTotal) {
  Prefs::setFloat(GameSaveData::prefs_driven, 1500);
  AchievementHandler* a = handler();
  // One physics step of a crawling vehicle: 2 cm, far below a float's
  // resolution at 1500 km.
  for (int i = 0; i < 50000; ++i) a->DistanceDriven(0.02f);
  // 50000 steps of 0.02 m make 1 km. Near 1500 the gap between floats is about 0.00012 km, while
  // one step is 0.00002 km, so adding each step to a float would leave the total at 1500.
  EXPECT_NEAR(a->mf_achvDist, 1501.0f, 0.001f);
}

}  // namespace
}  // namespace rl
