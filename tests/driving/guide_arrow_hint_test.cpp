// The "follow the arrow" hint shows only while the guide arrow turns toward a
// level board: in "Traffic" with a board left to open, before any level.
#include "driving/driving_fixture.h"
#include "driving/guide_arrow_hint.h"

namespace rl::test {
namespace {

class ArrowHint : public DrivingTest {
 protected:
  ScreenText& addHint() {
    GameObject* g = world.createObject("Hint");
    ScreenText* text = g->addComponent<ScreenText>();
    g->addComponent<GuideArrowHint>();
    tap({1100, 650});  // the tutorial overlay, which the hints wait for
    frames(1);
    return *text;
  }
};

TEST_F(ArrowHint, ShowsOnlyWhereTheArrowTurnsTowardABoard) {
  struct Case {
    const char* mode;
    int unlocked;
    bool shown;
  };
  for (const Case& c : {Case{"Traffic", 0, true}, Case{"Traffic", 10, true}, Case{"Traffic", 11, false},
                        Case{"FreeRoam", 3, false}, Case{"CheckPoint", 3, false}}) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.unlocked));
    load(c.unlocked, c.mode);
    EXPECT_EQ(addHint().enabled(), c.shown);
  }
}

TEST_F(ArrowHint, LeavesWhenTheArrowTurnsToAGateAndStaysAwayWithTheHiddenArrow) {
  load(3);
  ScreenText& hint = addHint();
  ASSERT_TRUE(hint.enabled());
  startLevel();
  frames(1);
  EXPECT_FALSE(hint.enabled()) << "the arrow points at the first gate";
  manager().BackToGame();
  frames(1);
  EXPECT_FALSE(hint.enabled()) << "the open world after a level hides the arrow";
}

TEST_F(ArrowHint, WaitsForTheTutorialTapAndStaysOffThePausePage) {
  load(3);
  GameObject* g = world.createObject("Hint");
  ScreenText* hint = g->addComponent<ScreenText>();
  g->addComponent<GuideArrowHint>();
  frames(1);
  EXPECT_FALSE(hint->enabled()) << "the overlay says what to do first";
  tap({1100, 650});
  EXPECT_TRUE(hint->enabled());
  manager().PauseGame();
  frames(1);
  EXPECT_FALSE(hint->enabled());
  manager().ResumeGame();
  frames(1);
  EXPECT_TRUE(hint->enabled());
}

}  // namespace
}  // namespace rl::test
