// Rules of the driving scene that each take one line of the manager or the
// boards: which stunt scene a board loads, when the vehicle is stopped, the
// time scale at creation, the countdown group and the arrow a level shows,
// and how the board pictures fit the screen.
#include "driving/driving_fixture.h"

namespace rl::test {
namespace {

class LevelRules : public DrivingTest {
 protected:
  Rigidbody& body() { return *car().getComponent<Rigidbody>(); }
  Renderer& arrow() { return *object("Arrow")->getComponent<Renderer>(); }
};

TEST_F(LevelRules, EachStuntBoardLoadsItsOwnStuntScene) {
  load(11);
  struct Case {
    const char* board;
    const char* scene;
  };
  for (const Case& c : {Case{"StuntLvl2_Activator", "StuntScene02"}, Case{"StuntLvl4_Activator", "StuntScene03"},
                        Case{"StuntLvl6_Activator", "StuntScene04"}, Case{"StuntLvl8_Activator", "StuntScene05"},
                        Case{"StuntLvl10_Activator", "StuntScene06"}}) {
    SCOPED_TRACE(c.board);
    GameObject* g = world.createObject(c.board);
    g->setTag("Stunt");
    LevelDetector* d = g->addComponent<LevelDetector>();
    EXPECT_EQ(d->ms_level, c.scene);
    StaticVariables::sv_LoadScene.reset();
    d->StuntStart();
    EXPECT_EQ(StaticVariables::sv_LoadScene, c.scene);
  }
}

TEST_F(LevelRules, TheVehicleStopsOnAWinARetryAndABoardStartButKeepsRollingOnAFailure) {
  const Vec3 rolling{0, 0, 9};
  struct Case {
    const char* step;
    bool stopped;
  };
  for (const Case& c : {Case{"board start", true}, Case{"win", true}, Case{"fail", false}, Case{"retry", true}}) {
    SCOPED_TRACE(c.step);
    StaticVariables::restoreStartValues();
    load(3);
    const std::string step = c.step;
    if (step != "board start") startLevel();
    body().setVelocity(rolling);
    if (step == "board start") {
      startLevel();
    } else if (step == "win") {
      for (int n = 1; n <= static_cast<int>(DrivingScene::kNeeded); ++n) passGate(n);
      ASSERT_TRUE(StaticVariables::sv_levelComplete);
    } else if (step == "fail") {
      manager().levelFail();
    } else {
      manager().levelFail();
      body().setVelocity(rolling);
      manager().RetryTimer();
    }
    EXPECT_EQ(body().velocity(), c.stopped ? Vec3(0, 0, 0) : rolling);
  }
}

TEST_F(LevelRules, RetryFromCheckPointPutsTheVehicleAtRestOnTheStartMarker) {
  load(3);
  body().setVelocity({4, 0, 4});
  manager().RetryFromCheckPoint();  // no level yet: no start marker, nothing moves
  EXPECT_EQ(body().velocity(), Vec3(4, 0, 4));
  EXPECT_EQ(car().transform().position(), DrivingScene::kCarStart);

  startLevel();
  ASSERT_TRUE(manager().mt_latestPosi);
  car().transform().setPosition({-40, 3, 70});
  body().setVelocity({0, 0, 12});
  manager().RetryFromCheckPoint();
  EXPECT_EQ(car().transform().position(), manager().mt_latestPosi->position());
  EXPECT_EQ(body().velocity(), Vec3(0, 0, 0));
}

TEST_F(LevelRules, TheManagerRunsTheSceneAtFullSpeedFromItsCreation) {
  Time::setTimeScale(0);  // left so by a paused scene
  load(3);
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(LevelRules, TrafficHidesTheCountdownGroupOnItsFirstFrameAndALevelShowsTheArrow) {
  load(3, "Traffic");
  EXPECT_FALSE(shown("TimerUI")) << "hidden until a level runs";
  load(3, "FreeRoam");
  EXPECT_TRUE(shown("TimerUI")) << "only \"Traffic\" hides it";
  EXPECT_FALSE(arrow().enabled());
  startLevel();
  EXPECT_TRUE(arrow().enabled()) << "a level shows the arrow toward its gates";
}

TEST_F(LevelRules, BoardPicturesAreSizedOnEachAxisOnItsOwn) {
  // Pictures whose shares of the design width and height differ, on a screen of yet another shape.
  pictures().add("play", 256, 96);
  pictures().add("panel", 512, 320);
  world.setScreenSize(1000, 600);
  load(3);
  EXPECT_EQ(texture("PlayButton").pixelInset(), (Rect{0, 0, 200, 72}));
  EXPECT_EQ(texture("StuntPanel").pixelInset(), (Rect{0, 0, 400, 240}));
}

}  // namespace
}  // namespace rl::test
