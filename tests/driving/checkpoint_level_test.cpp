/*
 * Plays level 3 of the driving scene from its board to a win, a fail, a pause or a return, and
 * checks what the player sees and what is stored. A test loads the scene with a stored level
 * count, starts the level, then passes gates or lets time run out. Gates are mostly passed by
 * calling their trigger handlers; only the last test moves the vehicle into the trigger volumes.
 * Outcome and level name live in static variables that loading does not clear, so a start has to
 * reset them. Time mostly passes in quarter-second frames, which binary floats hold exactly.
 */
#include <cmath>

#include "driving/driving_fixture.h"

namespace rl::test {
namespace {

using Level = DrivingTest;

TEST_F(Level, BoardPlayGatesAndWinStoreTheNextLevel) {
  load(3);
  EXPECT_EQ(car().name(), "Car01");
  EXPECT_EQ(car().transform().position(), DrivingScene::kCarStart);
  EXPECT_FALSE(shown("Controls")) << "hidden until the tutorial overlay is tapped";

  board("CheckPointLvl3_Activator").onTriggerEnter(carCollider());
  EXPECT_TRUE(texture("PlayButton").enabled());
  EXPECT_TRUE(texture("LevelPanel").enabled());
  EXPECT_FALSE(texture("StuntPanel").enabled());

  tap({10, 10});
  EXPECT_TRUE(logged("Tag level: Level3"));
  EXPECT_EQ(StaticVariables::sv_levelName, "Level3");
  EXPECT_FALSE(StaticVariables::sv_levelTypeStunt);
  EXPECT_TRUE(shown("Level3"));
  EXPECT_EQ(shownGates(), std::vector<int>{1});
  EXPECT_FALSE(shown("Boards"));
  EXPECT_FALSE(shown("OpenWorldUI"));
  EXPECT_TRUE(shown("TimerUI"));
  EXPECT_TRUE(shown("Controls")) << "the hidden board cannot bring the controls back itself";
  EXPECT_FALSE(texture("LevelPanel").enabled());
  EXPECT_EQ(car().transform().position(), DrivingScene::kLevelCarPoint);
  EXPECT_EQ(manager().mv_retryPosi, DrivingScene::kLevelCarPoint);
  EXPECT_TRUE(manager().mb_timerSet);
  EXPECT_EQ(manager().mt_driveDirection.get(), &object(gate(1))->transform()) << "gate 1 aims the arrow";
  EXPECT_TRUE(object("Arrow")->getComponent<Renderer>()->enabled());

  for (int n = 1; n <= 3; ++n) {
    passGate(n);
    frames(1);
  }
  EXPECT_EQ(timesLogged("Car Passed"), 3u);
  EXPECT_TRUE(logged("LevelComplete"));
  EXPECT_TRUE(StaticVariables::sv_levelComplete);
  EXPECT_EQ(stored(), 4);
  EXPECT_TRUE(shown("WinPage"));
  EXPECT_FALSE(shown("PlayArea"));
  EXPECT_FALSE(shown("TimerUI"));
  EXPECT_TRUE(shownGates().empty()) << "no gate after the last one of a won level";
  EXPECT_EQ(audio().playedClips(), (std::vector<std::string>{"check", "check", "win", "check"}))
      << "the last gate counts, and so wins, before it plays its own clip";

  // 200 frames of 0.25 s are 50 s, far past the limit, so a countdown still running would have
  // failed by now.
  frames(200, 0.25f);
  EXPECT_FALSE(logged("LevelFail")) << "the win stopped the countdown";
}

TEST_F(Level, RunningOutOfTimeFailsAndALaterGateWinsNothing) {
  load(3);
  startLevel();
  passGate(1);
  const ScreenText& timer = *object("TimerText")->getComponent<ScreenText>();
  frames(2, 0.25f);
  EXPECT_EQ(timer.text(), "0:29");
  // With the two before, 118 frames or 29.5 s have passed. What is left rounds down to 0:00 while
  // the level still runs; the fail comes within two more frames.
  frames(116, 0.25f);  // under half a second left
  EXPECT_EQ(timer.text(), "0:00");
  EXPECT_FALSE(logged("LevelFail"));
  frames(2, 0.25f);
  EXPECT_EQ(timer.text(), "0:00") << "the text keeps its last value";
  EXPECT_EQ(timesLogged("LevelFail"), 1u);
  EXPECT_TRUE(StaticVariables::sv_levelFailed);
  EXPECT_TRUE(shown("FailPage"));
  EXPECT_FALSE(shown("PlayArea"));
  EXPECT_FALSE(manager().mb_timerSet);
  EXPECT_EQ(audio().playedClips().back(), "fail");

  // After a fail the gates still log and count, up to the three passes that would otherwise win,
  // but the outcome stays failed and the stored level stays 3.
  passGate(2);
  passGate(3);
  EXPECT_EQ(timesLogged("Car Passed"), 3u);
  EXPECT_EQ(manager().mf_collectedChck, 3);
  EXPECT_FALSE(logged("LevelComplete")) << "no win after a failure";
  EXPECT_TRUE(shownGates().empty()) << "passed gates hide themselves and show no successor";
  EXPECT_EQ(stored(), 3);
}

TEST_F(Level, RetryRestartsFromTheBoardPointWithTheFullTimeAndOnlyGateOne) {
  load(3);
  startLevel();
  passGate(1);
  passGate(2);
  CheckPointManager::mscript_chckpnt->CheckPointControl(7);  // a gate beyond the fifth left shown
  frames(140, 0.25f);
  ASSERT_TRUE(StaticVariables::sv_levelFailed);
  // Moved away so that the return to the board point shows.
  car().transform().setPosition({-50, 0, -50});

  manager().RetryTimer();
  EXPECT_TRUE(logged("Retry Checkpoint"));
  EXPECT_FALSE(StaticVariables::sv_levelFailed);
  EXPECT_FALSE(shown("FailPage"));
  EXPECT_TRUE(shown("PlayArea"));
  EXPECT_TRUE(shown("TimerUI"));
  EXPECT_FALSE(shown("OpenWorldUI"));
  EXPECT_EQ(shownGates(), (std::vector<int>{1, 7})) << "gates 2 to 5 go; one beyond the fifth stays beside gate 1";
  EXPECT_EQ(manager().mt_driveDirection.get(), &object(gate(1))->transform()) << "gate 1, shown again, aims the arrow";
  EXPECT_EQ(manager().mf_collectedChck, 0);
  EXPECT_EQ(manager().mf_timerLevel, DrivingScene::kLevelTime) << "the full limit, not the time left";
  EXPECT_EQ(car().transform().position(), DrivingScene::kLevelCarPoint);
  EXPECT_EQ(object("Start")->transform().position(), DrivingScene::kLevelCarPoint);

  // Gates 7, 1 and 2 make three passes and win without gate 3: the level counts passes and does
  // not ask which gates they were.
  passGate(7);
  EXPECT_EQ(manager().mf_collectedChck, 1) << "the gate left shown counts as usual";
  passGate(1);
  passGate(2);
  EXPECT_TRUE(logged("LevelComplete"));
  EXPECT_EQ(stored(), 4);
}

TEST_F(Level, ReturnToTheOpenWorldShowsTheBoardsAndHidesNewlyOpenedLocks) {
  load(3);
  // Marker k goes once the stored level is above k: with 3 stored, 1 and 2 are hidden and 3 shows;
  // the win stores 4, and the return then hides marker 3.
  auto lockShown = [&](int k) { return object("Lock" + std::to_string(k))->getComponent<Renderer>()->enabled(); };
  EXPECT_FALSE(lockShown(1));
  EXPECT_FALSE(lockShown(2));
  EXPECT_TRUE(lockShown(3));

  startLevel();
  for (int n = 1; n <= 3; ++n) passGate(n);
  // A place unlike the start and the board point, so that the retry position can only have come
  // from where the vehicle stands.
  car().transform().setPosition({7, 0, 7});
  manager().BackToGame();
  EXPECT_FALSE(StaticVariables::sv_levelComplete);
  EXPECT_FALSE(object("Arrow")->getComponent<Renderer>()->enabled());
  EXPECT_EQ(manager().mv_retryPosi, Vec3(7, 0, 7));
  EXPECT_TRUE(shown("Boards"));
  EXPECT_TRUE(shown("CheckPointLvl3_Activator"));
  EXPECT_FALSE(shown("Level3"));
  EXPECT_FALSE(shown("WinPage"));
  EXPECT_TRUE(shown("PlayArea"));
  EXPECT_TRUE(shown("OpenWorldUI"));
  EXPECT_FALSE(shown("TimerUI"));
  EXPECT_FALSE(lockShown(3)) << "level 4 is open now";
  EXPECT_TRUE(lockShown(4));
  EXPECT_EQ(car().transform().position(), Vec3(7, 0, 7)) << "the vehicle stays where it is";
}

// The return leaves the countdown as it is: the pages have stopped it, but
// a return while the level runs keeps it running, hidden, until it fails.
TEST_F(Level, ReturningDuringARunningLevelLeavesItsCountdownRunning) {
  load(3);
  startLevel();
  manager().BackToGame();
  EXPECT_TRUE(manager().mb_timerSet);
  EXPECT_FALSE(shown("TimerUI"));
  frames(200, 0.25f);
  EXPECT_EQ(timesLogged("LevelFail"), 1u);
  EXPECT_TRUE(shown("FailPage"));
  EXPECT_FALSE(manager().mb_timerSet);
}

// The level fails on the frame the countdown reaches 0 exactly, not one later.
TEST_F(Level, TheCountdownFailsWhenItLandsExactlyOnZero) {
  load(3);
  startLevel();
  // 0.5 and 0.25 are exact in binary, so the subtraction lands on 0 itself; a step such as 0.1
  // could leave a remainder and miss the case.
  manager().mf_timerLevel = 0.5f;
  frames(1, 0.25f);
  EXPECT_FALSE(logged("LevelFail")) << "a quarter second left";
  EXPECT_EQ(manager().mf_timerLevel, 0.25f);
  frames(1, 0.25f);
  EXPECT_EQ(manager().mf_timerLevel, 0);
  EXPECT_EQ(timesLogged("LevelFail"), 1u);
  EXPECT_TRUE(shown("FailPage"));
}

TEST_F(Level, PauseFreezesTheCountdownAndResumeGoesOn) {
  load(3);
  startLevel();
  frames(10, 0.25f);
  const float left = manager().mf_timerLevel;
  manager().PauseGame();
  EXPECT_FALSE(shown("PlayArea"));
  frames(100, 0.25f);
  EXPECT_EQ(manager().mf_timerLevel, left);
  manager().ResumeGame();
  EXPECT_TRUE(shown("PlayArea"));
  frames(2, 0.25f);
  EXPECT_FLOAT_EQ(manager().mf_timerLevel, left - 0.5f);
}

TEST_F(Level, AStaleOutcomeFromAnEarlierSceneDoesNotBlockANewLevel) {
  StaticVariables::sv_levelFailed = true;  // failed a level, then went home and came back
  load(3);
  EXPECT_TRUE(StaticVariables::sv_levelFailed) << "loading a scene clears nothing";
  // Starting the level is what clears the old fail. Were it kept, the three gates would count but
  // not win, as they do after a fail in the same level.
  startLevel();
  EXPECT_EQ(shownGates(), std::vector<int>{1});
  for (int n = 1; n <= 3; ++n) passGate(n);
  EXPECT_TRUE(logged("LevelComplete"));
}

TEST_F(Level, TheVehicleReachesBoardAndGatesThroughTheirTriggerVolumes) {
  load(3);
  // Sets the position and runs three frames, which gives the physics time to report the overlap;
  // no trigger is called by hand.
  auto driveTo = [&](Vec3 at) {
    car().transform().setPosition(at);
    frames(3);
  };
  driveTo({200, 0, 0});
  EXPECT_TRUE(board("CheckPointLvl3_Activator").mb_entered);
  EXPECT_TRUE(texture("PlayButton").enabled());
  tap({10, 10});
  ASSERT_EQ(shownGates(), std::vector<int>{1});
  for (int n = 1; n <= 3; ++n) driveTo(object(gate(n))->transform().position());
  // The vehicle carries two colliders, its own and its body's. If both counted, three gates would
  // log six passes.
  EXPECT_EQ(timesLogged("Car Passed"), 3u) << "only the body collider counts at a gate";
  EXPECT_TRUE(logged("LevelComplete"));
  EXPECT_EQ(stored(), 4);
}

}  // namespace
}  // namespace rl::test
