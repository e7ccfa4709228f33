// The shipped driving scenes in play: the pause page and the result pages
// as a player reaches them with taps and the back key.
#include "driving/game_manager.h"
#include "driving/level_detector.h"
#include "driving/level_manager.h"
#include "engine/gui/gui_service.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "progression/achievement_handler.h"
#include "state/game_save_data.h"
#include "support/shipped_scenes.h"

namespace rl::test {
namespace {

class ShippedDrive : public ShippedSceneTest {
 protected:
  // Sets the choices a menu would have made, before the scene opens and can read them. Stunt
  // scenes run under "Traffic" mode, while any other scene's name doubles as its mode. Returns
  // false when the scene does not open, so callers wrap it in ASSERT_TRUE.
  bool drive(const std::string& scene) {
    StaticVariables::sv_gameModeSelected = scene.rfind("Stunt", 0) == 0 ? "Traffic" : scene;
    StaticVariables::sv_btnController = true;
    StaticVariables::sv_levelName = scene;
    StaticVariables::sv_levelTypeStunt = scene.rfind("Stunt", 0) == 0;
    if (!open(scene)) return false;
    frames(30);
    return true;
  }
  // Press and release fall on separate frames, so each call is one complete press and a following
  // call counts as a new one.
  void backKey() {
    input().push(InputEvent::keyDown(KeyCode::Escape));
    frames(1);
    input().push(InputEvent::keyUp(KeyCode::Escape));
    frames(1);
  }
  void tapOn(const std::string& button) {
    tap(middleOf<ScreenTexture>(button));
    frames(1);
  }
};

TEST_F(ShippedDrive, TheBackKeyLeavesAWinOrFailPageAlone) {
  struct Case {
    const char* scene;
    bool win;
    const char* page;
  };
  for (const Case& c : {Case{"Traffic", true, "WinPage"}, Case{"Traffic", false, "FailPage"},
                        Case{"StuntScene01", true, "WinPage"}, Case{"StuntScene02", false, "FailPage"}}) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.page);
    StaticVariables::restoreStartValues();
    ASSERT_TRUE(drive(c.scene));
    // The open world's result pages belong to GameManager and the stunt scenes' to LevelManager,
    // so the page must be raised through whichever runs the scene.
    if (std::string(c.scene) == "Traffic") {
      if (c.win) GameManager::mstatic_gameManager->LevelWinPage();
      else GameManager::mstatic_gameManager->levelFail();
    } else {
      if (c.win) LevelManager::mscript_levelManager->LevelWinPage(true);
      else LevelManager::mscript_levelManager->LevelFail(true);
    }
    frames(2);
    ASSERT_TRUE(shown(c.page));
    // The scale is recorded with the page up and compared after each press, so the test does not
    // depend on which value a result page uses.
    const float scale = Time::timeScale();
    // Pausing is a toggle: one press could open the pause page and the next resume the drive
    // beneath the result page. Two presses cover both halves.
    for (int press = 0; press < 2; ++press) {
      backKey();
      EXPECT_TRUE(shown(c.page)) << "press " << press;
      EXPECT_FALSE(shown("PausePage")) << "press " << press;
      EXPECT_FALSE(shown("PlayArea")) << "no controls come back over the page, press " << press;
      EXPECT_EQ(Time::timeScale(), scale) << "press " << press;
    }
  }
}

TEST_F(ShippedDrive, TheBackKeyStillPausesAndResumesADrive) {
  ASSERT_TRUE(drive("Traffic"));
  backKey();
  EXPECT_TRUE(shown("PausePage"));
  EXPECT_EQ(Time::timeScale(), 0);
  backKey();
  EXPECT_FALSE(shown("PausePage"));
  EXPECT_TRUE(shown("PlayArea"));
  EXPECT_EQ(Time::timeScale(), 1);
}

// Only the steering controls of the scheme in force are on screen and take
// fingers: the wheel in the steering-wheel scheme (stunt scenes, the open
// world after one), the steering buttons in the button scheme.
TEST_F(ShippedDrive, OnlyTheSteeringControlsOfTheSchemeInForceShow) {
  struct Case {
    const char* scene;
    bool wheelFlag;  // a stunt scene sets it itself
    bool wheel;
  };
  // The stunt row starts with the flag false and still expects the wheel, because the scene turns
  // the flag on. The second row stands for the open world entered after a stunt, with the flag
  // left on.
  for (const Case& c : {Case{"Traffic", false, false}, Case{"Traffic", true, true}, Case{"FreeRoam", false, false},
                        Case{"StuntScene03", false, true}}) {
    SCOPED_TRACE(std::string(c.scene) + (c.wheelFlag ? " after a stunt" : ""));
    StaticVariables::restoreStartValues();
    // Must follow restoreStartValues, which would otherwise undo it, and come before drive, so
    // that the scene opens with the scheme chosen.
    StaticVariables::sv_steeringControl = c.wheelFlag;
    ASSERT_TRUE(drive(c.scene));
    // The controls may still be waiting behind the tutorial overlay, so it is tapped away only
    // when they are not up yet.
    if (!shown("NewControls")) tapOn("TutorialOverlay");
    ASSERT_TRUE(shown("NewControls"));
    EXPECT_EQ(shown("SteeringWheel"), c.wheel);
    EXPECT_EQ(shown("SteerLeft"), !c.wheel);
    EXPECT_EQ(shown("SteerRight"), !c.wheel);
    // A finger on the wheel's place grabs it only where the wheel steers.
    const size_t grabs = timesLogged("steer");
    // For the 1280 x 800 screen this comes to about (213, 213): 71 + 142.2 across, and 800 - 444.4
    // - 142.2 up.
    const Vec2 wheelMiddle{1280 / 18 + 1280 / 9.0f, 800 - 800 / 1.8f - 1280 / 9.0f};
    input().push(InputEvent::touchDown(5, wheelMiddle));
    frames(2);
    input().push(InputEvent::touchUp(5, wheelMiddle));
    frames(2);
    // The log carries over from one case to the next, so only the lines added since the count was
    // taken are compared.
    EXPECT_EQ(timesLogged("steer") - grabs, c.wheel ? 1u : 0u);
  }
}

TEST_F(ShippedDrive, TheFollowTheArrowHintShowsOnlyWhereTheArrowPointsAtABoard) {
  // Looks through what the GUI really drew for a text with the given beginning, so a hint that
  // exists but is disabled does not count.
  auto drawn = [&](const std::string& start) {
    for (const GuiDraw& d : world.service<GuiService>()->drawList())
      if (d.text.rfind(start, 0) == 0) return true;
    return false;
  };
  struct Case {
    const char* scene;
    int unlocked;
    bool hint;
    bool ringHint;
  };
  // With 11 stored no board is left to open, so the arrow hint goes away in "Traffic".
  // "CheckPoint" shows the ring's hint in its place, and "FreeRoam" shows neither.
  for (const Case& c : {Case{"Traffic", 0, true, false}, Case{"Traffic", 11, false, false},
                        Case{"FreeRoam", 0, false, false}, Case{"CheckPoint", 0, false, true}}) {
    SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.unlocked));
    StaticVariables::restoreStartValues();
    Prefs::setInt(GameSaveData::prefs_unlockedLevels, c.unlocked);
    ASSERT_TRUE(drive(c.scene));
    EXPECT_FALSE(drawn("Follow the arrow") || drawn("Drive through the ring")) << "the tutorial overlay comes first";
    tapOn("TutorialOverlay");
    EXPECT_EQ(drawn("Follow the arrow to a level board"), c.hint);
    EXPECT_EQ(drawn("Drive through the ring: gate 1 / 18"), c.ringHint);
  }
}

TEST_F(ShippedDrive, ThePausePageShowsTheStoredDistanceEachTimeItOpens) {
  Prefs::setFloat(GameSaveData::prefs_driven, 1.5f);
  ASSERT_TRUE(drive("Traffic"));
  ScreenText* total = object("TotalDistance")->getComponent<ScreenText>();
  tapOn("Btn_Pause");
  ASSERT_TRUE(shown("PausePage"));
  EXPECT_EQ(total->text(), "1.50 Km");
  tapOn("Btn_Resume");
  ASSERT_FALSE(shown("PausePage"));
  // Driven while the page is closed: 2500 m adds 2.5 km to the stored 1.5 km. The second opening
  // can show "4.00 Km" only by reading the total again.
  AchievementHandler::mscript_achievements->DistanceDriven(2500);  // metres
  tapOn("Btn_Pause");
  ASSERT_TRUE(shown("PausePage"));
  EXPECT_FLOAT_EQ(Prefs::getFloat(GameSaveData::prefs_driven), 4.0f);
  EXPECT_EQ(total->text(), "4.00 Km") << "the page reads the stored total again";
}

// The board's offer keeps its pictures' shape on every screen, and a finger
// anywhere on the play button as it is seen starts the level: the place the
// board tests touches against (sized per axis) reaches over the held look.
TEST_F(ShippedDrive, TheBoardOfferKeepsItsShapeAndThePlayButtonTakesATapWhereverItIsSeen) {
  // Shapes run from 4:3 (1024 x 768) to wider than 2:1 (2532 x 1170), so stretching each axis on
  // its own would visibly distort a picture on some of them.
  for (auto [w, h] : {std::pair{800, 480}, std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{2400, 1080},
                      std::pair{2532, 1170}, std::pair{2048, 1536}, std::pair{1024, 768}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    StaticVariables::restoreStartValues();
    Prefs::setInt(GameSaveData::prefs_unlockedLevels, 3);
    world.setScreenSize(w, h);
    ASSERT_TRUE(drive("Traffic"));
    object("CheckPointLvl3_Activator")->getComponent<LevelDetector>()->onTriggerEnter(
        *world.findWithTag("Player")->getComponent<Collider>());
    frames(1);
    for (const char* name : {"LevelBoardPanelLook", "PlayGameLook"}) {
      const ScreenTexture& look = *object(name)->getComponent<ScreenTexture>();
      ASSERT_TRUE(look.enabled()) << name;
      const Rect r = look.screenRect();
      // Compares the drawn width-to-height ratio with that of the texture itself, so size may vary
      // by screen but shape may not.
      EXPECT_NEAR(r.width / r.height, static_cast<float>(look.texture().width()) / look.texture().height(), 0.01f) << name;
    }
    EXPECT_FALSE(object("StuntBoardPanelLook")->getComponent<ScreenTexture>()->enabled());
    // Two objects share the button's job: PlayGameLook is what the player sees, and PlayGame is
    // the area the board tests touches against. The seen one must lie within the tested one, or a
    // tap on its edge would do nothing.
    const Rect seen = object("PlayGameLook")->getComponent<ScreenTexture>()->screenRect();
    const Rect tested = object("PlayGame")->getComponent<ScreenTexture>()->screenRect();
    // The corners are taken one pixel inside, so that rounding at the very edge does not decide
    // the result.
    for (Vec2 corner : {Vec2(seen.x + 1, seen.y + 1), Vec2(seen.x + seen.width - 1, seen.y + seen.height - 1),
                        Vec2(seen.x + 1, seen.y + seen.height - 1), Vec2(seen.x + seen.width - 1, seen.y + 1)})
      EXPECT_TRUE(tested.contains(corner)) << corner.x << ", " << corner.y;
    tap(Vec2(seen.x + seen.width - 2, seen.y + seen.height - 2));
    frames(1);
    // drive set this name to "Traffic" at the start of the round, so "Level3" can only come from
    // the tap just made.
    EXPECT_EQ(StaticVariables::sv_levelName, "Level3") << "a tap at the button's top corner starts the level";
  }
}

}  // namespace
}  // namespace rl::test
