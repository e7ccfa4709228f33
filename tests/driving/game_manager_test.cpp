/*
 * Checks what the scene's manager sets up and what it decides: the vehicle, the direction arrow,
 * the countdown text, the level a win unlocks, the lock markers and the tutorial overlay. The
 * choices come in through static variables and the stored level count, so a test sets them before
 * load or passes them to it. Several tests are tables whose rows either load the scene again or
 * change the stored count between calls. The last one takes the gate chain away and checks how far
 * a retry still gets.
 */
#include <cmath>
#include <optional>

#include "driving/driving_fixture.h"
#include "driving/level_lock_manager.h"

namespace rl::test {
namespace {

using Manager = DrivingTest;

TEST_F(Manager, CreatesTheChosenVehicleAtTheStartWithNoRotation) {
  StaticVariables::sv_carSelectedNumber = 4;
  load();
  EXPECT_EQ(car().name(), "BlackSUV");
  EXPECT_EQ(car().transform().position(), DrivingScene::kCarStart);
  EXPECT_EQ(car().transform().rotation(), math::identity());
  EXPECT_EQ(manager().mg_carChosen.get(), &car());
  EXPECT_TRUE(StaticVariables::forMobile);
}

TEST_F(Manager, AVehicleIndexOutsideTheListIsReportedAndTheSceneGoesOn) {
  StaticVariables::sv_carSelectedNumber = 12;
  load();
  EXPECT_EQ(world.findWithTag("Player"), nullptr);
  EXPECT_TRUE(logged("[error] GameManager on 'Manager': no vehicle template at mg_carArray[12] (the list holds 10)"));
  board("CheckPointLvl3_Activator").LevelStart();  // a board still works, with no vehicle to move
  EXPECT_TRUE(shown("Level3"));
}

TEST_F(Manager, TheArrowTurnsTowardTheBoardOfTheHighestUnlockedLevel) {
  struct Case {
    int unlocked;
    int board;  // 0: arrow hidden, no target
  };
  // A stored 0 aims at board 1 like a stored 1. 11 is what winning level 10 stores, and no board
  // is left to aim at.
  for (Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{5, 5}, Case{10, 10}, Case{11, 0}}) {
    load(c.unlocked);
    frames(60);
    Transform& arrow = object("Arrow")->transform();
    if (c.board == 0) {
      EXPECT_FALSE(object("Arrow")->getComponent<Renderer>()->enabled()) << c.unlocked;
      EXPECT_EQ(arrow.rotation(), math::identity()) << c.unlocked;
      continue;
    }
    const Vec3 toBoard = math::normalized(object("BoardPos" + std::to_string(c.board))->transform().position());
    EXPECT_LT(math::angle(arrow.forward(), toBoard), 0.5f) << "stored " << c.unlocked;
  }
}

// Each frame the arrow turns the fraction frame time x 25 of the way left
// toward its target, all of it from 0.04 s on.
TEST_F(Manager, TheArrowTurnsAFixedShareOfTheWayEachFrame) {
  struct Row {
    float step;
    float left;  // share of the angle still to turn after one frame
  };
  // 0.01 x 25 turns a quarter of the way and leaves 0.75. 0.1 x 25 would be 2.5 times the way, yet
  // the arrow stops on its target instead of swinging past.
  for (const Row& r : {Row{0.01f, 0.75f}, Row{0.02f, 0.5f}, Row{0.03f, 0.25f}, Row{0.04f, 0}, Row{0.1f, 0}}) {
    SCOPED_TRACE(r.step);
    load(5);
    Transform& arrow = object("Arrow")->transform();
    // The frame inside load may already have turned the arrow, so it goes back to a known
    // direction first.
    arrow.setRotation(math::identity());
    const Vec3 toBoard = math::normalized(object("BoardPos5")->transform().position() - arrow.position());
    const float before = math::angle(arrow.forward(), toBoard);
    // Without a real angle to close, each row would pass with an arrow that never moved.
    ASSERT_GT(before, 20);
    frames(1, r.step);
    EXPECT_NEAR(math::angle(arrow.forward(), toBoard), before * r.left, 0.05f);
  }
}

TEST_F(Manager, OutsideTrafficTheArrowIsHiddenAndTheTimerTextUnbound) {
  load(3, "FreeRoam");
  frames(30);
  EXPECT_FALSE(object("Arrow")->getComponent<Renderer>()->enabled());
  EXPECT_EQ(object("Arrow")->transform().rotation(), math::identity());
  EXPECT_FALSE(manager().mtext_timer);
  EXPECT_TRUE(shown("TimerUI")) << "only Traffic hides the countdown group at start";
}

TEST_F(Manager, CountdownTextShowsWholeMinutesAndSeconds) {
  struct Case {
    float t;
    const char* text;
  };
  // Minutes are cut to whole before the seconds are rounded, and the seconds do not carry over:
  // 59.6 reads 0:60 and 119.6 reads 1:60.
  for (Case c : {Case{125.3f, "2:05"}, Case{30, "0:30"}, Case{29.6f, "0:30"}, Case{59.6f, "0:60"}, Case{119.6f, "1:60"},
                 Case{0.3f, "0:00"}, Case{0.5f, "0:01"}, Case{600, "10:00"}})
    EXPECT_EQ(GameManager::TimerText(c.t), c.text) << c.t;
}

// The stored count becomes the larger of its old value and the won level plus one: 2 with Level3
// gives 4, 5 stays 5. A stunt win stores nothing here and is no error, while a missing name or one
// without a number logs one; the win is announced in each case.
TEST_F(Manager, AWinStoresTheLevelAfterTheOneWonAndNeverLowersIt) {
  load(0);
  struct Case {
    int before;
    std::optional<std::string> level;
    bool stunt;
    int after;
    bool error;
  };
  const Case cases[] = {
      {2, "Level3", false, 4, false},  {5, "Level3", false, 5, false},  {10, "Level10", false, 11, false},
      {2, "Level3", true, 2, false},   {2, std::nullopt, false, 2, true}, {2, "Level", false, 2, true},
      {2, "LevelX", false, 2, true},
  };
  for (const Case& c : cases) {
    Prefs::setInt(GameSaveData::prefs_unlockedLevels, c.before);
    StaticVariables::sv_levelName = c.level;
    StaticVariables::sv_levelTypeStunt = c.stunt;
    world.log().clear();
    manager().LevelWinPage();
    EXPECT_EQ(stored(), c.after) << c.level.value_or("(not set)");
    EXPECT_TRUE(logged("LevelComplete"));
    bool error = false;
    for (const std::string& line : logLines()) error |= line.rfind("[error]", 0) == 0;
    EXPECT_EQ(error, c.error) << c.level.value_or("(not set)");
  }
}

TEST_F(Manager, LockMarkersOfOpenedLevelsHideAndNeverShowAgain) {
  auto hiddenLocks = [&] {
    std::vector<int> out;
    for (int k = 1; k <= 9; ++k)
      if (!object("Lock" + std::to_string(k))->getComponent<Renderer>()->enabled()) out.push_back(k);
    return out;
  };
  struct Case {
    int stored;
    int hidden;  // markers 1 to this are hidden
  };
  // Hidden markers run up to the stored count less one, held between 1 and 9: 5 hides four, 0
  // still hides the first, 25 hides the nine there are.
  for (Case c : {Case{0, 1}, Case{2, 1}, Case{3, 2}, Case{5, 4}, Case{9, 8}, Case{10, 9}, Case{25, 9}}) {
    load(c.stored);
    std::vector<int> expected;
    for (int k = 1; k <= c.hidden; ++k) expected.push_back(k);
    EXPECT_EQ(hiddenLocks(), expected) << "stored " << c.stored;
  }
  Prefs::setInt(GameSaveData::prefs_unlockedLevels, 0);
  manager().getComponent<LevelLockManager>()->SetLocks();
  EXPECT_EQ(hiddenLocks().size(), 9u) << "a lower count shows no marker again";
}

TEST_F(Manager, TheTutorialOverlayRevealsTheControlsOnlyWhenTappedInside) {
  load();
  EXPECT_TRUE(StaticVariables::sv_tutorialSeen);
  EXPECT_EQ(manager().mi_tutsteps, 1);
  EXPECT_FALSE(shown("Finger"));
  EXPECT_EQ(object("Finger")->transform().position(), Vec3(0.86f, 0, 20));

  tap({500, 300});
  EXPECT_FALSE(shown("Controls"));
  EXPECT_TRUE(texture("Tutorial").enabled());
  tap({1100, 650});
  EXPECT_TRUE(shown("Controls"));
  EXPECT_FALSE(texture("Tutorial").enabled());
  tap({1100, 650});
  EXPECT_EQ(timesLogged("Tutorial"), 1u);

  input().push(InputEvent::keyDown(KeyCode::Q));
  frames(1);
  EXPECT_EQ(manager().mi_tutsteps, 2);
}

TEST_F(Manager, WithoutAChainControllerRetryStopsAfterHidingThePages) {
  load();
  startLevel();
  frames(140, 0.25f);
  ASSERT_TRUE(shown("FailPage"));
  object("Level3")->setActive(false);  // takes the chain controller with it
  ASSERT_FALSE(CheckPointManager::mscript_chckpnt);
  // Without a controller, retry gets as far as clearing the fail and hiding the page; restarting
  // the countdown and showing the play area come after the controller's step.
  manager().RetryTimer();
  EXPECT_TRUE(logged("Retry Checkpoint"));
  EXPECT_FALSE(StaticVariables::sv_levelFailed);
  EXPECT_FALSE(shown("FailPage"));
  EXPECT_FALSE(manager().mb_timerSet) << "the steps after the chain controller's are not taken";
  EXPECT_FALSE(shown("PlayArea"));
}

}  // namespace
}  // namespace rl::test
