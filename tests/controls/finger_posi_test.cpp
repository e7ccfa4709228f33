// The tutorial finger: its place for each step of the driving-scene manager,
// and the delayed move of step 2.
#include "controls/finger_posi.h"
#include "driving/game_manager.h"
#include "support/controls_fixture.h"

namespace rl::test {
namespace {

// The manager serves only as a holder for the step number. Its object is inactive, so nothing but
// the tests changes that number.
class TutorialFinger : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    GameObject* go = world.createObject("Manager");
    go->setActive(false);  // registered, but none of its hooks run
    manager = go->addComponent<GameManager>();
    // Set by hand, because the manager's own hooks never run here.
    GameManager::mstatic_gameManager = manager;
    finger = make<FingerPosi>("Finger", {0.5f, 0.5f, 20});
    // Lets the finger's first frame pass, so each test starts with the start place already
    // recorded.
    frame();
  }
  void placeStep(int step) {
    manager->mi_tutsteps = step;
    finger->FingerPlacement();
  }
  Vec3 where() const { return finger->transform().position(); }
  GameManager* manager = nullptr;
  FingerPosi* finger = nullptr;
};

void expectAt(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-6);
  EXPECT_NEAR(actual.y, expected.y, 1e-6);
  EXPECT_NEAR(actual.z, expected.z, 1e-6);
}

TEST_F(TutorialFinger, TheStartPlaceIsRecordedOnly) {
  expectAt(finger->mv_posiFinger, {0.86f, 0, 20});
  expectAt(where(), {0.5f, 0.5f, 20});
}

TEST_F(TutorialFinger, EachStepHasItsPlace) {
  struct Case {
    int step;
    Vec3 place;
  };
  // Steps 0, 5 and -1 share one place, the fallback for numbers without a case of their own.
  const Case cases[] = {
      {3, {0.905f, 0.345f, 20}}, {4, {0.71f, -0.15f, 20}}, {0, {0.015f, 0.635f, 20}},
      {5, {0.015f, 0.635f, 20}}, {-1, {0.015f, 0.635f, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    placeStep(c.step);
    expectAt(finger->mv_posiFinger, c.place);
    expectAt(where(), c.place);
  }
  // The loop ended on step -1, so the expected place is the one left over from it.
  placeStep(1);  // leaves the finger where it is
  expectAt(where(), {0.015f, 0.635f, 20});
}

TEST_F(TutorialFinger, StepTwoMovesLeftAfterOneAndAHalfSecondsOfGameTime) {
  placeStep(2);
  expectAt(where(), {0.23f, -0.13f, 20});
  frames(60, 0.02f);  // 1.2 s
  Time::setTimeScale(0);
  frames(50, 0.02f);  // paused: the wait stands still
  expectAt(where(), {0.23f, -0.13f, 20});
  Time::setTimeScale(1);
  // 16 more frames add 0.32 s, 1.52 s in all and just past the wait. Had the 50 paused frames
  // counted, the move would have come during the pause.
  frames(16, 0.02f);
  expectAt(where(), {0.06f, -0.13f, 20});
  expectAt(finger->mv_posiFinger, {0.06f, -0.13f, 20});
}

// A step-2 move still waiting when a newer step is placed runs when its
// wait ends, over the newer place.
TEST_F(TutorialFinger, AWaitingStepTwoMoveLandsOverANewerStep) {
  placeStep(2);
  frames(30, 0.02f);
  placeStep(3);
  expectAt(where(), {0.905f, 0.345f, 20});
  frames(44, 0.02f);  // 1.48 s since step 2
  expectAt(where(), {0.905f, 0.345f, 20});
  frames(2, 0.02f);
  expectAt(where(), {0.06f, -0.13f, 20});
  expectAt(finger->mv_posiFinger, {0.06f, -0.13f, 20});
}

TEST_F(TutorialFinger, WithoutAManagerNothingMoves) {
  GameManager::mstatic_gameManager = nullptr;
  finger->FingerPlacement();
  expectAt(where(), {0.5f, 0.5f, 20});
}

}  // namespace
}  // namespace rl::test
