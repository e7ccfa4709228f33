// Best times: one stored key per level, written only by a faster win; the run
// clock that times a level in the open world and on a stunt course; and what
// the result pages read for a run.
#include <cmath>
#include <limits>
#include <string>

#include "driving/best_times.h"
#include "driving/driving_fixture.h"
#include "driving/level_manager.h"
#include "driving/result_panel.h"
#include "driving/run_clock.h"
#include "driving/run_clock_text.h"
#include "engine/prefs/pref_store.h"
#include "platform/prefs.h"
#include "state/game_save_data.h"

namespace rl::test {
namespace {

class BestTimesTest : public GameTest {};

// The text rounds to the hundredth before it is split into minutes and seconds, so a carry reaches
// the minutes: 599.996 reads 10:00.00, not 9:60.00. A negative time reads as zero.
TEST_F(BestTimesTest, TimesAndDifferencesReadToTheHundredth) {
  struct Case {
    float seconds;
    const char* text;
  };
  for (const Case& c : {Case{0, "0:00.00"}, Case{0.004f, "0:00.00"}, Case{0.006f, "0:00.01"}, Case{9.999f, "0:10.00"},
                        Case{65.2f, "1:05.20"}, Case{599.996f, "10:00.00"}, Case{-3, "0:00.00"}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(BestTimes::TimeText(c.seconds), c.text);
  }
  // The first argument is the run and the second the best, so a minus sign means faster: 41.00 -
  // 42.24 gives -1.24. Equal times take the plus sign, and a gap over a minute stays in seconds,
  // as 100 - 38.75 = +61.25.
  EXPECT_EQ(BestTimes::DifferenceText(41.0f, 42.24f), "-1.24 s");
  EXPECT_EQ(BestTimes::DifferenceText(42.5f, 42.0f), "+0.50 s");
  EXPECT_EQ(BestTimes::DifferenceText(42.0f, 42.0f), "+0.00 s");
  EXPECT_EQ(BestTimes::DifferenceText(100.0f, 38.75f), "+61.25 s");
  // Nothing a damaged store holds reads past the longest time the pages show.
  EXPECT_EQ(BestTimes::TimeText(1e30f), "6000:00.00");
  EXPECT_EQ(BestTimes::TimeText(std::numeric_limits<float>::quiet_NaN()), "0:00.00");
}

// Record returns true only when it stores. The sequence below starts with no best, then tries a
// slower, a nearly equal and a faster time, so the value left must be 40.25, the last one
// accepted.
TEST_F(BestTimesTest, OnlyAFasterWinIsStoredUnderTheLevelsOwnKey) {
  EXPECT_EQ(BestTimes::Key("Level3"), "BestTime_Level3");
  EXPECT_FALSE(BestTimes::Best("Level3"));
  EXPECT_TRUE(BestTimes::Record("Level3", 42.5f));
  EXPECT_FALSE(BestTimes::Record("Level3", 43));
  EXPECT_FALSE(BestTimes::Record("Level3", 42.501f)) << "the same time to the hundredth is no new best";
  EXPECT_TRUE(BestTimes::Record("Level3", 40.25f));
  EXPECT_FLOAT_EQ(*BestTimes::Best("Level3"), 40.25f);
  EXPECT_FALSE(BestTimes::Best("Level4")) << "each level has its own best";
  EXPECT_FALSE(BestTimes::Record("", 10)) << "a run of no known level stores nothing";
  // Zero and NaN are refused although Level4 has no best yet; a stored 0 taken as a time could
  // never be beaten by a later win.
  EXPECT_FALSE(BestTimes::Record("Level4", 0));
  EXPECT_FALSE(BestTimes::Record("Level4", std::numeric_limits<float>::quiet_NaN()));
  // Nothing but the best-time key was written: the progress keys are untouched.
  EXPECT_EQ(rl::activePrefStore().keys(), std::vector<std::string>{"BestTime_Level3"});
}

TEST_F(BestTimesTest, AStoredValueThatIsNoTimeReadsAsNoBestAndTheNextWinReplacesIt) {
  // Each pass after the first overwrites the 55 left by the pass before with another unusable
  // value. Taken at face value, 0 or -5 would block the next win, since 55 is not below them.
  for (float bad : {0.0f, -5.0f, 1e30f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(bad);
    Prefs::setFloat("BestTime_Level5", bad);
    // Cleared so that the single line counted next can only come from the one call to Best.
    world.log().clear();
    EXPECT_FALSE(BestTimes::Best("Level5"));
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_EQ(logLines()[0].rfind("[error] BestTimes: stored 'BestTime_Level5' holds no time", 0), 0u) << logLines()[0];
    EXPECT_TRUE(Prefs::hasKey("BestTime_Level5")) << "kept until a win replaces it";
    EXPECT_TRUE(BestTimes::Record("Level5", 55));
    EXPECT_FLOAT_EQ(*BestTimes::Best("Level5"), 55);
  }
  Prefs::setString("BestTime_Level5", "fast");  // a value of another type reads as 0: no time
  EXPECT_FALSE(BestTimes::Best("Level5"));
}

// LinesFor takes the run and the earlier best as arguments, so a row needs no scene and no stored
// key.
TEST_F(BestTimesTest, APageReadsTheRunAgainstTheBest) {
  struct Case {
    const char* what;
    bool win;
    float seconds;
    std::optional<float> before;
    bool newBest;
    // Filled in the order time, best, difference, reason, faster. A failed run has no difference
    // even with a best of 40 to compare with, and a win leaves the reason empty.
    ResultPanel::Lines lines;
  };
  const Case cases[] = {
      {"first win", true, 42.5f, std::nullopt, true, {"0:42.50", "0:42.50", "NEW BEST", "", true}},
      {"faster win", true, 41, 42.24f, true, {"0:41.00", "0:41.00", "NEW BEST -1.24 s", "", true}},
      {"slower win", true, 44, 42.24f, false, {"0:44.00", "0:42.24", "+1.76 s", "", false}},
      {"fail, never won", false, 30, std::nullopt, false, {"0:30.00", "-:--.--", "", "Time's up", false}},
      {"fail with a best", false, 12.5f, 40, false, {"0:12.50", "0:40.00", "", "Time's up", false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ResultPanel::Lines l = ResultPanel::LinesFor(c.win, "Time's up", c.seconds, c.before, c.newBest);
    EXPECT_EQ(l.time, c.lines.time);
    EXPECT_EQ(l.best, c.lines.best);
    EXPECT_EQ(l.difference, c.lines.difference);
    EXPECT_EQ(l.reason, c.lines.reason);
    EXPECT_EQ(l.faster, c.lines.faster);
  }
}

// The open world: a checkpoint level timed by the countdown it uses up.
class OpenWorldRun : public DrivingTest {
 protected:
  // The scene has to be loaded before the pages can be looked up by name, and the last frame runs
  // the new components once before a test starts the level.
  void SetUp() override {
    DrivingTest::SetUp();
    load(3);
    world.createObject("Clock")->addComponent<RunClock>();
    for (const auto& entry : {std::pair{"WinPage", true}, std::pair{"FailPage", false}}) {
      const std::string page = entry.first;
      const bool win = entry.second;
      GameObject* g = object(page);
      ResultPanel* p = g->addComponent<ResultPanel>();
      p->mb_win = win;
      p->ms_reason = "Time's up";
      // Names each text after its page and line, as WinPageTime, which is how line() finds it
      // again. The lambda holds page by reference and so is used only inside this pass of the
      // loop.
      auto text = [&](const std::string& n) { return world.createObject(page + n)->addComponent<ScreenText>(); };
      p->mtext_time = text("Time");
      p->mtext_best = text("Best");
      p->mtext_difference = text("Difference");
      p->mtext_reason = text("Reason");
    }
    frames(1);
  }
  std::string line(const char* name) { return object(name)->getComponent<ScreenText>()->text(); }
  RunClock& clock() { return *RunClock::mscript_runClock; }
  // Plays the started level for `seconds`, then passes the three gates it needs.
  void winAfter(float seconds) {
    // Fifty frames of 0.02 s make a second, so 12 s is 600 frames. The gates are then entered with
    // no frame between them and add no time. The seconds must stay under the level's limit, or the
    // level fails first.
    frames(static_cast<int>(std::lround(seconds * 50)), 0.02f);
    for (int n = 1; n <= 3; ++n) passGate(n);
  }
};

TEST_F(OpenWorldRun, AWinShowsItsTimeAndStoresItAsTheBestUntilAFasterOne) {
  startLevel();
  EXPECT_TRUE(clock().Running());
  EXPECT_EQ(clock().LevelName(), "Level3");
  winAfter(12);
  ASSERT_TRUE(shown("WinPage"));
  const float first = clock().LastResult().seconds;
  EXPECT_NEAR(first, 12, 0.1);
  EXPECT_EQ(line("WinPageTime"), BestTimes::TimeText(first));
  EXPECT_EQ(line("WinPageDifference"), "NEW BEST");
  EXPECT_FLOAT_EQ(Prefs::getFloat("BestTime_Level3"), first);
  EXPECT_TRUE(logged("New best time for Level3"));

  manager().RetryTimer();
  frames(1);
  EXPECT_TRUE(clock().Running());
  EXPECT_LT(clock().RunSeconds(), 0.1f) << "a retry starts the clock again";
  winAfter(15);
  EXPECT_EQ(line("WinPageBest"), BestTimes::TimeText(first));
  EXPECT_EQ(line("WinPageDifference").front(), '+');
  EXPECT_FLOAT_EQ(Prefs::getFloat("BestTime_Level3"), first) << "a slower win keeps the best";

  manager().RetryTimer();
  frames(1);
  winAfter(8);
  const float third = clock().LastResult().seconds;
  EXPECT_EQ(line("WinPageDifference"), "NEW BEST " + BestTimes::DifferenceText(third, first));
  EXPECT_FLOAT_EQ(Prefs::getFloat("BestTime_Level3"), third);
  EXPECT_EQ(Prefs::getInt(GameSaveData::prefs_unlockedLevels), 4) << "the unlock is the level's own business";
}

TEST_F(OpenWorldRun, TimeRunningOutShowsWhyAndStoresNoBest) {
  startLevel();
  // Ten frames more than the limit, 0.2 s, so that the countdown has surely run out while the
  // shown time must still stop at the limit.
  frames(static_cast<int>(DrivingScene::kLevelTime * 50) + 10, 0.02f);
  ASSERT_TRUE(shown("FailPage"));
  EXPECT_EQ(line("FailPageReason"), "Time's up");
  EXPECT_EQ(line("FailPageTime"), BestTimes::TimeText(DrivingScene::kLevelTime)) << "never past the level's time";
  EXPECT_EQ(line("FailPageBest"), "-:--.--");
  EXPECT_FALSE(Prefs::hasKey("BestTime_Level3"));
  EXPECT_FALSE(clock().Running());
  // Paused, the clock stands with the countdown.
  manager().RetryTimer();
  frames(25, 0.02f);
  manager().PauseGame();
  const float at = clock().RunSeconds();
  frames(50, 0.02f);
  EXPECT_FLOAT_EQ(clock().RunSeconds(), at);
}

// A stunt course: timed by scaled game time from its first frame.
class StuntRun : public GameTest {
 protected:
  // The statics name the course before the RunClock exists, and StuntScene03 is timed as Level4.
  // Gravity is off so that the car does not fall from its start during the frames a test runs.
  void SetUp() override {
    GameTest::SetUp();
    StaticVariables::sv_levelTypeStunt = true;
    StaticVariables::sv_levelName = "StuntScene03";
    car = world.createObject("Car");
    car->setTag("Player");
    car->transform().setPosition(kStart);
    car->addComponent<Rigidbody>()->setUseGravity(false);
    GameObject* go = world.createObject("StuntManager");
    manager = go->addComponent<LevelManager>();
    manager->mscript_levelWinUI = world.createObject("Win");
    manager->mscript_levelFailUI = world.createObject("Fail");
    world.createObject("Clock")->addComponent<RunClock>();
    frames(1, 0.02f);
  }
  RunClock& clock() { return *RunClock::mscript_runClock; }
  static inline const Vec3 kStart{0, 5, 0};
  GameObject* car = nullptr;
  LevelManager* manager = nullptr;
};

// One clock is followed through a fail, a full retry, a save-point retry, a win and a late fail.
// Each step builds on the time and stored best the earlier ones left, so the order matters.
TEST_F(StuntRun, ARetryFromTheStartTimesAgainAndOneFromASavePointGoesOn) {
  EXPECT_EQ(clock().LevelName(), "Level4");
  {
    GameObject* g = world.createObject("RunBestBefore");
    ScreenText* none = g->addComponent<ScreenText>();
    world.createObject("RunTimeBefore")->addComponent<RunClockText>()->mtext_best = none;
    frames(1, 0.02f);
    EXPECT_EQ(none->text(), "BEST -:--.--");
  }
  frames(100, 0.02f);
  manager->LevelFail(true);
  frames(1, 0.02f);  // the clock sees the run end (a result page would ask at once)
  const float failedAt = clock().LastResult().seconds;
  EXPECT_NEAR(failedAt, 2, 0.05);
  EXPECT_FALSE(clock().LastResult().won);
  frames(50, 0.02f);
  EXPECT_FLOAT_EQ(clock().RunSeconds(), failedAt) << "the clock stands on the fail page";

  manager->RetryWholeLevel();
  // One second of frames: 1 is a new run, while a clock that went on would read about 3.
  frames(50, 0.02f);
  EXPECT_NEAR(clock().RunSeconds(), 1, 0.05) << "back at the start the run begins again";

  GameObject* save = world.createObject("SavePoint");
  save->transform().setPosition({0, 5, 300});
  manager->SaveLevelPoint(save->transform());
  manager->LevelFail(true);
  // The save point makes the difference: the run stood at about 1 s when it failed, and another
  // second of frames brings it to 2 instead of back to 1.
  manager->RetryStunt();
  frames(50, 0.02f);
  EXPECT_NEAR(clock().RunSeconds(), 2, 0.05) << "from the save point the run goes on";

  manager->LevelWinPage(true);
  frames(1, 0.02f);
  ASSERT_TRUE(clock().LastResult().won);
  EXPECT_TRUE(clock().LastResult().newBest);
  ASSERT_TRUE(BestTimes::Best("Level4"));
  EXPECT_FLOAT_EQ(*BestTimes::Best("Level4"), clock().LastResult().seconds);
  // The course's HUD clock reads the same run and the best it set.
  GameObject* hudClock = world.createObject("RunTime");
  ScreenText* time = hudClock->addComponent<ScreenText>();
  ScreenText* best = world.createObject("RunBest")->addComponent<ScreenText>();
  hudClock->addComponent<RunClockText>()->mtext_best = best;
  frames(1, 0.02f);
  EXPECT_EQ(time->text(), BestTimes::TimeText(clock().LastResult().seconds));
  EXPECT_EQ(best->text(), "BEST " + BestTimes::TimeText(clock().LastResult().seconds));
  // Touching a fail trigger after the finish leaves the won run as it was.
  manager->LevelFail(true);
  frames(1, 0.02f);
  EXPECT_TRUE(clock().LastResult().won);

  // A damaged best is read again when a run ends, not on every frame the clock shows.
  manager->RetryWholeLevel();
  // The damaged value goes in after the new run has begun, so only the end of that run can bring
  // it to the HUD.
  frames(1, 0.02f);
  Prefs::setFloat("BestTime_Level4", -1);
  manager->LevelFail(true);
  // Two frames, so that the result of the fail reaches the text whichever of clock and HUD updates
  // first.
  frames(2, 0.02f);
  EXPECT_EQ(best->text(), "BEST -:--.--");
  world.log().clear();
  // Reading a damaged best logs an error, so a read on each frame would leave up to 50 lines here.
  frames(50, 0.02f);
  EXPECT_EQ(logLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace rl::test
