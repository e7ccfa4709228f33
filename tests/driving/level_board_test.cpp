/*
 * Checks the path from a vehicle entering a board's trigger to a started level or a loaded stunt
 * scene. Entering shows the offer, and a new touch on the play button makes the board write the
 * level into StaticVariables and then test the stored unlock number. A pass starts a checkpoint
 * level in place or sends a stunt level through the loading scene, while a failed test leaves the
 * offer up. The remaining tests cover picture sizes, the objectives of an untimed level and the
 * caption naming the board.
 */
#include "driving/board_caption.h"
#include "driving/driving_fixture.h"
#include "driving/level_boards.h"
#include "driving/set_level_objectives.h"

namespace rl::test {
namespace {

// Level n needs a stored number of at least n, so board 3 refuses 2 and accepts 3, while board 1
// starts even with 0 stored. The stunt flag must also match the kind in the name: a CheckPointLvl3
// board passed as a stunt stays shut at 11, and so does an unknown name.
TEST(LevelBoardTable, ABoardStartsOnlyWithItsLevelUnlocked) {
  struct Case {
    const char* board;
    bool stunt;
    int stored;
    bool starts;
  };
  const Case cases[] = {
      {"StuntLvl1_Activator", true, 0, true},       {"StuntLvl2_Activator", true, 0, false},
      {"StuntLvl2_Activator", true, 2, true},       {"CheckPointLvl3_Activator", false, 2, false},
      {"CheckPointLvl3_Activator", false, 3, true}, {"CheckPointLvl5_Activator", false, 5, true},
      {"StuntLvl6_Activator", true, 5, false},      {"StuntLvl10_Activator", true, 11, true},
      {"CheckPointLvl3_Activator", true, 11, false}, {"SomeOtherBoard", false, 11, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LevelBoards::Unlocked(c.board, c.stunt, c.stored), c.starts) << c.board << " with " << c.stored;
}

class Boards : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    // Scene changes go by name, so the loading scene and its targets must be registered before a
    // board is tapped. The two stunt scenes are empty because only the active scene's name is
    // checked.
    world.addScene("LoadingScene", R"({"objects":[{"name":"Loading","components":[{"type":"LoadingScene"}]}]})");
    for (const char* s : {"StuntScene01", "StuntScene02"}) world.addScene(s, R"({"objects":[]})");
  }
  // Enters the trigger and presses inside the play button, but never lifts the finger. A test that
  // wants a second tap must send touchUp for finger 0 first.
  void tapStunt(int level) {
    board("StuntLvl" + std::to_string(level) + "_Activator").onTriggerEnter(carCollider());
    input().push(InputEvent::touchDown(0, {10, 10}));
    frames(1);
  }
};

TEST_F(Boards, TheFirstStuntBoardLoadsItsSceneThroughTheLoadingScene) {
  load(0);
  tapStunt(1);
  EXPECT_TRUE(logged("Tag level: Stunt"));
  EXPECT_TRUE(logged("The Level your entering is: StuntScene01"));
  EXPECT_EQ(StaticVariables::sv_levelName, "StuntScene01");
  EXPECT_TRUE(StaticVariables::sv_levelTypeStunt);
  EXPECT_EQ(StaticVariables::sv_LoadScene, "StuntScene01");
  EXPECT_EQ(world.activeSceneName(), "LoadingScene");
  // 40 frames of 0.05 s give the loading scene two seconds to go on to the scene named in
  // sv_LoadScene.
  frames(40, 0.05f);
  EXPECT_EQ(world.activeSceneName(), "StuntScene01");
}

TEST_F(Boards, ALockedStuntBoardWritesTheLevelButStartsNothing) {
  load(0);
  tapStunt(2);
  EXPECT_EQ(StaticVariables::sv_levelName, "StuntScene02");
  EXPECT_TRUE(StaticVariables::sv_levelTypeStunt);
  // sv_LoadScene is set only past the unlock test, so an empty value here separates a refused tap
  // from a started load, although the level name is already written.
  EXPECT_FALSE(StaticVariables::sv_LoadScene.has_value()) << "still not set";
  EXPECT_EQ(world.activeSceneName(), "Traffic");
  EXPECT_TRUE(texture("PlayButton").enabled()) << "the offer stays for a later tap";

  // The stored number is raised with the vehicle still in the trigger and no scene reload, so the
  // next tap passes only if the board reads the preference afresh.
  Prefs::setInt(GameSaveData::prefs_unlockedLevels, 2);
  input().push(InputEvent::touchUp(0, {10, 10}));
  frames(1);
  input().push(InputEvent::touchDown(0, {10, 10}));
  frames(1);
  EXPECT_EQ(world.activeSceneName(), "LoadingScene");
  frames(40, 0.05f);
  EXPECT_EQ(world.activeSceneName(), "StuntScene02");
}

TEST_F(Boards, ALockedCheckpointBoardKeepsItsOffer) {
  load(2);
  startLevel();
  EXPECT_EQ(StaticVariables::sv_levelName, "Level3") << "written before the unlock test";
  EXPECT_FALSE(shown("Level3"));
  EXPECT_TRUE(texture("PlayButton").enabled());
  EXPECT_TRUE(board("CheckPointLvl3_Activator").mb_entered);
}

TEST_F(Boards, OnlyABeganTouchOnTheShownButtonInsideTheTriggerStarts) {
  load(3);
  // A start needs both the visible button and the vehicle inside. Forcing the button on alone
  // isolates the second condition.
  texture("PlayButton").setEnabled(true);  // shown, but the vehicle is outside
  tap({10, 10});
  EXPECT_FALSE(logged("Tag level: Level3"));

  board("CheckPointLvl3_Activator").onTriggerEnter(carCollider());
  tap({900, 700});  // outside the button
  EXPECT_FALSE(logged("Tag level: Level3"));
  input().push(InputEvent::touchDown(0, {900, 700}));
  frames(1);
  input().push(InputEvent::touchMove(0, {10, 10}));  // slides on: not a new touch
  frames(1);
  EXPECT_FALSE(logged("Tag level: Level3"));
}

TEST_F(Boards, TwoTouchesOnPlayInOneFrameStartTheLevelOnce) {
  load(3);
  board("CheckPointLvl3_Activator").onTriggerEnter(carCollider());
  input().push(InputEvent::touchDown(0, {10, 10}));
  // Both fingers land inside the button within a single frame, so the board meets two valid
  // touches in one update and must act on just one.
  input().push(InputEvent::touchDown(1, {20, 20}));
  frames(1);
  EXPECT_EQ(timesLogged("Tag level: Level3"), 1u);
  EXPECT_TRUE(shown("Level3"));
}

TEST_F(Boards, LeavingTheTriggerTakesTheOfferAwayAndBringsTheControlsBack) {
  load(3);
  // The controls are switched on first, so that hiding them on entry and showing them on exit are
  // both real changes.
  manager().newcontrols->setActive(true);
  LevelDetector& b = board("StuntLvl2_Activator");
  b.onTriggerEnter(carCollider());
  EXPECT_TRUE(texture("StuntPanel").enabled());
  EXPECT_FALSE(texture("LevelPanel").enabled());
  EXPECT_FALSE(shown("Controls"));
  b.onTriggerExit(carCollider());
  EXPECT_FALSE(b.mb_entered);
  for (const char* t : {"PlayButton", "StuntPanel", "LevelPanel"}) EXPECT_FALSE(texture(t).enabled()) << t;
  EXPECT_TRUE(shown("Controls"));
  b.onTriggerEnter(bodyCollider());  // the body is not the vehicle's own collider
  EXPECT_FALSE(b.mb_entered);
}

// Each axis against the live screen, also under a ScreenAnchor: a 640 x 400
// picture gets (0, 0, 960, 540) on 1920 x 1080.
TEST_F(Boards, BoardTexturesAreSizedPerAxisForTheLiveScreen) {
  struct Row {
    int w, h;
    Rect inset;
  };
  // Each axis scales from a 1280 x 800 design: the 640 x 400 picture takes half of each, so 2400 x
  // 1080 gives 1200 x 540 and 800 x 480 gives 400 x 240.
  for (const Row& r : {Row{1920, 1080, {0, 0, 960, 540}}, Row{2400, 1080, {0, 0, 1200, 540}},
                       Row{800, 480, {0, 0, 400, 240}}, Row{1280, 800, {0, 0, 640, 400}}})
    for (bool anchored : {false, true}) {
      SCOPED_TRACE(testing::Message() << r.w << "x" << r.h << (anchored ? " under an anchor" : ""));
      world.setScreenSize(r.w, r.h);
      load(3);
      LevelDetector& b = board("CheckPointLvl3_Activator");
      if (anchored) {
        for (const char* t : {"PlayButton", "LevelPanel", "StuntPanel"}) object(t)->addComponent<ScreenAnchor>();
        // Switching the detector off and on lets it go through enabling again, this time with the
        // anchors attached.
        b.setEnabled(false);
        b.setEnabled(true);
      }
      for (const char* t : {"PlayButton", "LevelPanel", "StuntPanel"}) EXPECT_EQ(texture(t).pixelInset(), r.inset) << t;
    }
}

TEST_F(Boards, AnUntimedLevelSetsOnlyTheGateCountAndTheStartMarker) {
  load(3);
  // A count of 2 is planted beforehand so that a reset by the untimed level would show in the last
  // check.
  manager().mf_collectedChck = 2;
  GameObject* level = world.createObject("FreeLevel");
  // Inactive while its fields are filled in, since activating the level is what hands them to the
  // manager.
  level->setActive(false);
  auto* objectives = level->addComponent<SetLevelObjectives>();
  objectives->mf_thisLevelPoints = 5;
  objectives->mt_startPosi = &level->transform();
  level->setActive(true);
  EXPECT_EQ(manager().mf_CheckPoints, 5);
  EXPECT_EQ(manager().mt_latestPosi.get(), &level->transform());
  EXPECT_FALSE(manager().mb_timerSet);
  EXPECT_TRUE(shown("Boards"));
  EXPECT_EQ(manager().mf_collectedChck, 2);
}

// The board panel says which board it is: the caption follows the vehicle in and out of each board.
TEST_F(Boards, TheCaptionSaysWhichBoardTheVehicleIsAt) {
  load();
  GameObject* text = world.createObject("BoardCaption");
  // No board is handed this text object, so the boards have to find it in the scene themselves.
  text->setTag("BoardCaption");
  ScreenText* caption = text->addComponent<ScreenText>();
  auto captioned = [&](const std::string& boardName, const std::string& words) {
    GameObject* b = world.createObject(boardName + "Caption");
    b->setActive(false);
    b->addComponent<BoardCaption>()->ms_caption = words;
    b->setActive(true);
    return b->getComponent<BoardCaption>();
  };
  BoardCaption* three = captioned("Three", "LEVEL 3");
  BoardCaption* four = captioned("Four", "LEVEL 4 - COURSE 3");
  three->onTriggerEnter(carCollider());
  EXPECT_EQ(caption->text(), "LEVEL 3");
  four->onTriggerEnter(carCollider());
  // Board four was entered before board three is left, as happens where triggers overlap. The exit
  // must clear the caption only if the words are still board three's own.
  three->onTriggerExit(carCollider());
  EXPECT_EQ(caption->text(), "LEVEL 4 - COURSE 3") << "leaving one board keeps the next one's words";
  // No exit call comes here, so hiding the board has to clear the caption by itself.
  four->gameObject().setActive(false);
  EXPECT_EQ(caption->text(), "") << "a hidden board takes its words away";
}

}  // namespace
}  // namespace rl::test
