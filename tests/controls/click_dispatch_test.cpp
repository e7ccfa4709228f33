// The click dispatcher's table: what each button name does in the menu and
// driving scenes, names it ignores, and entries cut short by an absent manager.
#include <functional>

#include "controls/click_event_manager.h"
#include "controls/gui_click_detector.h"
#include "driving/driving_scene.h"
#include "driving/forced_reset.h"
#include "driving/game_manager.h"
#include "frontend/credits.h"
#include "progression/achievement_handler.h"
#include "progression/unlock_text.h"
#include "state/game_save_data.h"
#include "support/menu_fixture.h"
#include "support/stunt_scene.h"

namespace rl::test {
namespace {

// Clicks buttons by name and checks what the dispatcher does to the shared state, the managers and
// the active scene. Most buttons are rows of a table: each names the scene it needs, a step that
// prepares it and a step that checks the outcome, and ButtonActs runs them in that order. The
// tests after the table cover what a row can't: ignored names, the overload with an object,
// disabled managers, and two touches in one frame. State passes through static variables, stored
// preferences and the time scale, so a test must set up a value that differs from the expected
// one.
enum class Scene { Menu, Driving, Stunt };

// The row lambdas are written in a free function and get a DispatchTest from outside, so they can
// use only its public members. A helper that a new row needs must be made public here too.
class DispatchTest : public MenuTest {
 public:
  // The table's rows reach the world through these.
  using GameTest::object;
  using GameTest::shown;
  using MenuTest::adverts;
  using MenuTest::camera;
  using MenuTest::sceneAfter;
  using MenuTest::shownCars;
  using MenuTest::turntable;
  using WorldTest::logged;

  // Loads the scene kind a test asks for and may be called again within one test. Whatever is
  // neither Menu nor Stunt ends up in the driving scene, so a new Scene value needs its own branch
  // before that.
  void load(Scene scene) {
    if (scene == Scene::Menu) {
      loadMenu();
      return;
    }
    if (scene == Scene::Stunt) {
      world.addScene("Stunt", R"({"objects":[]})");
      ASSERT_EQ(world.loadSceneNow("Stunt").error(), "");
      // The stunt objects are created in the world directly, so the empty scene has to be active
      // first. stunt holds a value only after this line; rows for other scenes must not use it.
      stunt.emplace(world);
      frames(1);
      return;
    }
    DrivingScene::add(world, "Drive");
    ASSERT_EQ(world.loadSceneNow("Drive").error(), "");
    // Btn_Resetter needs the first of these and Btn_Pause the second: without an
    // AchievementHandler the pause ends before it reaches the GameManager.
    world.createObject("Reset")->addComponent<ForcedReset>();
    world.createObject("Achievements")->addComponent<AchievementHandler>();
    frames(1);
  }
  // Goes straight to the dispatcher, with no touch or detector between. The absent name can't be
  // sent this way, as a std::string must not be built from null; tests pass std::nullopt
  // themselves.
  void click(const char* name) { ClickEventManager::CheckGUIClick(std::string(name)); }
  GameObject& player() { return *GameObject::findWithTag("Player"); }
  std::string lockText() { return object("LockText")->getComponent<ScreenText>()->text(); }

  std::optional<StuntScene> stunt;
};

// arrange may be null when the loaded scene is enough; expect must be set, since it is called
// unchecked. name is kept as a bare pointer, so it has to point at text that lasts for the whole
// run, such as a literal.
struct Row {
  const char* name;
  Scene scene;
  std::function<void(DispatchTest&)> arrange;
  std::function<void(DispatchTest&)> expect;
};

// gtest finds this by argument lookup when it names a failing parameter; otherwise it would print
// the raw bytes of the Row.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// Runs while gtest registers the tests, before any fixture or world exists. Work on the world
// therefore belongs inside the lambdas, and they may capture only plain values by copy.
std::vector<Row> rows() {
  std::vector<Row> out;
  auto modeRow = [](const char* button, const char* mode) {
    return Row{button, Scene::Menu,
               [](DispatchTest& t) {
                 // Chooses a vehicle other than 1 first, so that showing vehicle 1 and keeping the
                 // choice can be told apart. The stored number counts from 0 and CarShow from 1: 5
                 // and 6 are the same vehicle.
                 StaticVariables::sv_carSelected = "RedSUV";
                 StaticVariables::sv_carSelectedNumber = 5;
                 t.turntable().CarShow(6);
               },
               [mode](DispatchTest& t) {
                 EXPECT_EQ(StaticVariables::sv_gameModeSelected, mode);
                 EXPECT_EQ(t.shownCars(), "1") << "vehicle 1 comes up whatever was chosen";
                 EXPECT_TRUE(t.object("Platform")->activeSelf());
                 EXPECT_EQ(StaticVariables::sv_carSelected, "RedSUV") << "the choice itself is not touched";
                 EXPECT_EQ(StaticVariables::sv_carSelectedNumber, 5);
                 EXPECT_TRUE(t.camera().mb_lookCS);
                 EXPECT_FALSE(t.camera().mb_iniCamPosi);
                 EXPECT_EQ(Tween::count(*t.object("Camera")), 1) << "the flight starts";
               }};
  };
  out.push_back(modeRow("Btn_Traffic", "Traffic"));
  out.push_back(modeRow("Btn_FreeMode", "FreeRoam"));
  out.push_back(modeRow("Btn_CheckPoint", "CheckPoint"));

  // The number has two digits and the match is exact: Btn_Car4 and Btn_Car11 are among the ignored
  // names below.
  static const char* kCarButtons[] = {"Btn_Car01", "Btn_Car02", "Btn_Car03", "Btn_Car04", "Btn_Car05",
                                      "Btn_Car06", "Btn_Car07", "Btn_Car08", "Btn_Car09", "Btn_Car10"};
  // n is captured by copy because the check runs long after this loop has ended. For n = 4 the
  // stored number is 3 and the turntable shows "4".
  for (int n = 1; n <= 10; ++n)
    out.push_back({kCarButtons[n - 1], Scene::Menu, nullptr, [n](DispatchTest& t) {
                     EXPECT_EQ(StaticVariables::sv_carSelected, std::string(vehicles::nameOf(n)));
                     EXPECT_EQ(StaticVariables::sv_carSelectedNumber, n - 1);
                     EXPECT_EQ(t.shownCars(), std::to_string(n));
                     // Vehicle 1 is always open; the others are locked on a fresh install.
                     EXPECT_EQ(t.lockText().find("Drive") != std::string::npos, n != 1) << t.lockText();
                     EXPECT_EQ(StaticVariables::sv_gameModeSelected, std::nullopt);
                   }});

  // The chosen mode doubles as the name of the scene to load. The game first goes to LoadingScene,
  // and sv_LoadScene says what comes after it.
  out.push_back({"Btn_Drive", Scene::Menu, [](DispatchTest&) { StaticVariables::sv_gameModeSelected = "CheckPoint"; },
                 [](DispatchTest& t) {
                   EXPECT_EQ(t.adverts(), (std::vector<std::string>{"busselection"}));
                   EXPECT_EQ(StaticVariables::sv_LoadScene, "CheckPoint");
                   EXPECT_EQ(t.sceneAfter(), "LoadingScene");
                 }});
  // Both buttons undo the move to car selection, so the row makes that move first; the two camera
  // flags must then end up the opposite way round from a mode button.
  for (const char* home : {"Btn_HomeMenu", "Btn_BackGM"})
    out.push_back({home, Scene::Menu, [](DispatchTest& t) { t.camera().CarSelection(); },
                   [](DispatchTest& t) {
                     EXPECT_FALSE(t.camera().mb_lookCS);
                     EXPECT_TRUE(t.camera().mb_iniCamPosi);
                     EXPECT_EQ(Tween::count(*t.object("Marker")), 1) << "the marker heads for the intro point";
                   }});
  out.push_back({"Btn_BackCS", Scene::Menu, nullptr, [](DispatchTest& t) {
                   EXPECT_TRUE(t.logged("Home"));
                   EXPECT_EQ(t.sceneAfter(), "Menu");
                 }});
  out.push_back({"Btn_About", Scene::Menu, nullptr, [](DispatchTest& t) {
                   EXPECT_TRUE(StaticVariables::sv_aboutPressed);
                   EXPECT_EQ(Tween::count(*t.object("AboutPanel")), 1);
                 }});
  out.push_back({"Btn_Levels", Scene::Menu, nullptr, [](DispatchTest& t) { EXPECT_TRUE(t.logged("levels...")); }});
  out.push_back({"Btn_MoreGames", Scene::Menu, nullptr, [](DispatchTest& t) { EXPECT_TRUE(t.logged("Moregames...")); }});

  // A distance that is not 0 shows that the preference was really written. 12.5 has an exact float
  // value, so it can be compared with EXPECT_EQ.
  out.push_back({"Btn_Pause", Scene::Driving,
                 [](DispatchTest&) { AchievementHandler::mscript_achievements->mf_achvDist = 12.5f; },
                 [](DispatchTest& t) {
                   EXPECT_EQ(Prefs::getFloat(GameSaveData::prefs_driven), 12.5f) << "the distance is stored first";
                   EXPECT_EQ(Time::timeScale(), 0);
                   EXPECT_FALSE(t.shown("PlayArea"));
                 }});
  // Pauses through the manager itself, so that a fault in Btn_Pause can't make this row fail.
  out.push_back({"Btn_Resume", Scene::Driving, [](DispatchTest&) { GameManager::mstatic_gameManager->PauseGame(); },
                 [](DispatchTest& t) {
                   EXPECT_EQ(Time::timeScale(), 1);
                   EXPECT_TRUE(t.shown("PlayArea"));
                 }});
  out.push_back({"Btn_BackToGame", Scene::Driving,
                 [](DispatchTest&) { StaticVariables::sv_levelFailed = StaticVariables::sv_levelComplete = true; },
                 [](DispatchTest& t) {
                   EXPECT_FALSE(StaticVariables::sv_levelFailed);
                   EXPECT_FALSE(StaticVariables::sv_levelComplete);
                   EXPECT_TRUE(t.shown("Boards"));
                 }});
  // Time is stopped beforehand here and in the rows below; at the normal scale of 1 the check
  // would pass even if the button did nothing.
  out.push_back({"Btn_RetryTimer", Scene::Driving, [](DispatchTest&) { Time::setTimeScale(0); },
                 [](DispatchTest& t) {
                   EXPECT_EQ(Time::timeScale(), 1);
                   EXPECT_TRUE(t.logged("Retry Checkpoint"));
                 }});
  out.push_back({"Btn_Resetter", Scene::Driving, nullptr, [](DispatchTest& t) {
                   // The car is put back one unit above its starting height. The test runs no
                   // frame of its own between click and check, so gravity gets no chance to lower
                   // it.
                   EXPECT_NEAR(t.player().transform().position().y, DrivingScene::kCarStart.y + 1, 1e-4f);
                 }});
  // Unlike Btn_Drive this starts from a stopped game, so the time scale has to return to 1 as well
  // as the mode going to the loading screen.
  out.push_back({"Btn_Retry", Scene::Driving,
                 [](DispatchTest&) {
                   StaticVariables::sv_gameModeSelected = "Traffic";
                   Time::setTimeScale(0);
                 },
                 [](DispatchTest& t) {
                   EXPECT_EQ(Time::timeScale(), 1);
                   EXPECT_EQ(StaticVariables::sv_LoadScene, "Traffic");
                   EXPECT_EQ(t.sceneAfter(), "LoadingScene");
                 }});
  out.push_back({"Btn_HomeLevel", Scene::Driving, [](DispatchTest&) { Time::setTimeScale(0); },
                 [](DispatchTest& t) {
                   EXPECT_EQ(Time::timeScale(), 1);
                   EXPECT_EQ(StaticVariables::sv_LoadScene, "MainMenu");
                   EXPECT_EQ(t.sceneAfter(), "LoadingScene");
                 }});

  out.push_back({"Btn_ResumeStunt", Scene::Stunt, [](DispatchTest& t) { t.stunt->manager->PauseGame(); },
                 [](DispatchTest& t) {
                   EXPECT_EQ(Time::timeScale(), 1);
                   EXPECT_TRUE(t.stunt->playArea->activeSelf());
                 }});
  // No mode is recorded here, yet the button leads to "Traffic". The controls are hidden by hand
  // so the check can show that this way out does not bring them back, while the retries below do.
  out.push_back({"Btn_BackToGameStunt", Scene::Stunt,
                 [](DispatchTest& t) {
                   t.stunt->manager->LevelWinPage(true);
                   t.stunt->controls->setActive(false);  // as the win page does
                   Time::setTimeScale(0);
                 },
                 [](DispatchTest& t) {
                   EXPECT_EQ(Time::timeScale(), 1);
                   EXPECT_FALSE(StaticVariables::sv_levelComplete);
                   EXPECT_FALSE(t.stunt->controls->activeSelf()) << "the way back leaves the controls alone";
                   EXPECT_EQ(StaticVariables::sv_LoadScene, "Traffic");
                   EXPECT_EQ(t.sceneAfter(), "LoadingScene");
                 }});
  // Both names share one outcome. The car is moved to (50, 0, 50) first, since a car still at its
  // start would hide a reset that never happened.
  for (const char* retry : {"Btn_RetryStunt", "Btn_RetryStuntStart"})
    out.push_back({retry, Scene::Stunt,
                   [](DispatchTest& t) {
                     t.stunt->manager->LevelFail(true);
                     t.stunt->controls->setActive(false);  // as the fail page does
                     t.stunt->car->transform().setPosition(Vec3(50, 0, 50));
                     Time::setTimeScale(0);
                   },
                   [](DispatchTest& t) {
                     EXPECT_EQ(Time::timeScale(), 1);
                     EXPECT_FALSE(StaticVariables::sv_levelFailed);
                     EXPECT_EQ(t.stunt->car->transform().position(), StuntScene::kStart);
                     EXPECT_TRUE(t.stunt->controls->activeSelf()) << "the controls come back after the retry";
                   }});
  return out;
}

// Adds only the parameter to the fixture. The rows take a plain DispatchTest, so they do not
// depend on this class.
class DispatchTableTest : public DispatchTest, public ::testing::WithParamInterface<Row> {};

// The scene is loaded before arrange, which changes objects in it, and arrange is skipped when
// null because calling an empty std::function throws.
TEST_P(DispatchTableTest, ButtonActs) {
  const Row& r = GetParam();
  load(r.scene);
  if (r.arrange) r.arrange(*this);
  click(r.name);
  EXPECT_TRUE(logged(r.name)) << "every name is logged first";
  r.expect(*this);
}

// The suffix is picked by the enum's value, so kScenes must keep the order of Scene and grow with
// it. gtest needs a unique name for each row, such as Btn_Pause_Driving; two rows with the same
// button and scene would clash.
std::string rowName(const ::testing::TestParamInfo<Row>& p) {
  static const char* kScenes[] = {"_Menu", "_Driving", "_Stunt"};
  return std::string(p.param.name) + kScenes[static_cast<int>(p.param.scene)];
}

INSTANTIATE_TEST_SUITE_P(Buttons, DispatchTableTest, ::testing::ValuesIn(rows()), rowName);

// Names that change nothing: the table's idle entries, near misses and the
// absent name. Only the log line (none for the absent name) is left.
TEST_F(DispatchTest, IgnoredNamesLeaveOnlyTheirLogLine) {
  for (Scene scene : {Scene::Menu, Scene::Driving, Scene::Stunt}) {
    load(scene);
    const std::string sceneName = world.activeSceneName();
    for (const char* name : {"Btn_slideDown", "Btn_slideUp", "Btn_Start", "Btn_Settings", "btn_traffic", "BTN_PAUSE",
                             "Btn_Car11", "Btn_Car4", "Setting", ""}) {
      const size_t before = logLines().size();
      click(name);
      // Gives an effect that waits for the next frame, such as a scene change, the chance to show
      // before the checks.
      frames(1);
      // An empty name is still a name and logs one empty line, unlike the absent name after the
      // loop.
      EXPECT_EQ(logLines().size(), before + 1) << name;
      EXPECT_EQ(logLines().back(), name);
      EXPECT_EQ(world.activeSceneName(), sceneName) << name;
      EXPECT_EQ(StaticVariables::sv_gameModeSelected, std::nullopt) << name;
      EXPECT_EQ(StaticVariables::sv_carSelected, std::nullopt) << name;
      EXPECT_EQ(Time::timeScale(), 1) << name;
      EXPECT_TRUE(adverts().empty()) << name;
    }
    const size_t before = logLines().size();
    ClickEventManager::CheckGUIClick(std::nullopt);
    EXPECT_EQ(logLines().size(), before) << "an absent name is not even logged";
  }
}

TEST_F(DispatchTest, AboutOpensTheCreditsOnlyWhileTheyAreClosed) {
  load(Scene::Menu);
  // Set by hand to stand for credits that are already open; the click must then start no second
  // tween on the panel.
  StaticVariables::sv_aboutPressed = true;
  click("Btn_About");
  EXPECT_EQ(Tween::count(*object("AboutPanel")), 0);
}

TEST_F(DispatchTest, TheOverloadWithAnObjectOnlyLogs) {
  load(Scene::Menu);
  ClickEventManager::CheckGUIClick(std::string("Setting"), object("Camera"));
  ClickEventManager::CheckGUIClick(std::string("Btn_Traffic"), object("Camera"));
  ClickEventManager::CheckGUIClick(std::nullopt, nullptr);
  // Three calls leave exactly these three lines: "Setting" adds one of its own, Btn_Traffic does
  // not act, and the absent name logs nothing. A line from the last call would shift the tail and
  // fail the comparison.
  EXPECT_EQ(std::vector<std::string>(logLines().end() - 3, logLines().end()),
            (std::vector<std::string>{"Setting", "setting clicked", "Btn_Traffic"}));
  EXPECT_EQ(StaticVariables::sv_gameModeSelected, std::nullopt);
}

// A manager missing from the scene ends the entry at its step; the steps
// before it have taken effect.
TEST_F(DispatchTest, AnAbsentManagerEndsTheEntryAtItsStep) {
  // A disabled component counts as absent for the dispatcher. The parts below build on each other:
  // what one disables stays disabled, and later checks rely on values left by earlier clicks.
  load(Scene::Menu);
  camera().setEnabled(false);
  click("Btn_Traffic");
  EXPECT_EQ(StaticVariables::sv_gameModeSelected, "Traffic");
  EXPECT_EQ(shownCars(), "1");
  // The mode and vehicle 1 come before the camera in this entry, so both are done and only the
  // flight is missing.
  EXPECT_EQ(Tween::count(*object("Camera")), 0);

  object("LockText")->getComponent<UnlockText>()->setEnabled(false);
  const std::string text = lockText();
  click("Btn_Car04");
  EXPECT_EQ(StaticVariables::sv_carSelected, "FastCar");
  EXPECT_EQ(shownCars(), "4");
  EXPECT_EQ(lockText(), text);

  turntable().setEnabled(false);
  click("Btn_FreeMode");
  // "Traffic" is left over from the first click; had the mode step been reached, it would now be
  // "FreeRoam".
  EXPECT_EQ(StaticVariables::sv_gameModeSelected, "Traffic") << "the turntable comes before the mode";
  click("Btn_Car07");
  // The vehicle entry runs the other way round from the mode entry: the choice is recorded first
  // and the turntable comes second, so vehicle 4 stays on show while the seventh is chosen.
  EXPECT_EQ(StaticVariables::sv_carSelected, "GreenJeep");
  EXPECT_EQ(shownCars(), "4");

  menu().setEnabled(false);
  click("Btn_Drive");
  // The advert comes before the menu's own step, so it is still requested although the drive does
  // not start.
  EXPECT_EQ(adverts(), (std::vector<std::string>{"busselection"}));
  EXPECT_EQ(sceneAfter(), "MainMenu");
}

// A drive started without a recorded mode (straight into the scene): the
// retry goes to the open world instead of a loading screen with nothing to load.
TEST_F(DispatchTest, RetryWithNoModeRecordedGoesToTheOpenWorld) {
  load(Scene::Driving);
  click("Btn_Retry");
  EXPECT_EQ(StaticVariables::sv_LoadScene, "Traffic");
  EXPECT_EQ(sceneAfter(), "LoadingScene");
}

TEST_F(DispatchTest, PauseWithoutAManagerStillStoresTheDistance) {
  load(Scene::Driving);
  AchievementHandler::mscript_achievements->mf_achvDist = 3;
  GameManager::mstatic_gameManager->setEnabled(false);
  click("Btn_Pause");
  EXPECT_EQ(Prefs::getFloat(GameSaveData::prefs_driven), 3);
  EXPECT_EQ(Time::timeScale(), 1);

  AchievementHandler::mscript_achievements->setEnabled(false);
  // Looked up through its object and not through the static pointer, because the manager is
  // disabled at this point.
  GameManager* manager = object("Manager")->getComponent<GameManager>();
  manager->setEnabled(true);
  click("Btn_Pause");
  EXPECT_EQ(Time::timeScale(), 1) << "no distance store, no pause";
}

TEST_F(DispatchTest, StuntRetriesWithoutAManagerStillRestoreTheTimeScale) {
  load(Scene::Stunt);
  stunt->manager->LevelFail(true);
  stunt->controls->setActive(false);
  stunt->manager->setEnabled(false);
  for (const char* name : {"Btn_RetryStunt", "Btn_RetryStuntStart", "Btn_BackToGameStunt"}) {
    // Stopped again for every name; otherwise the second and third would pass on what the first
    // had restored.
    Time::setTimeScale(0);
    click(name);
    EXPECT_EQ(Time::timeScale(), 1) << name;
    // Bringing the controls back is left to the manager, so without one they stay hidden even for
    // the two retries.
    EXPECT_FALSE(stunt->controls->activeSelf()) << name;
  }
  EXPECT_EQ(sceneAfter(), "Stunt");
}

// Two touches ending in one frame dispatch in touch order: the later one
// decides where the game ends up.
TEST_F(DispatchTest, PauseThenResumeInOneFrameLeavesTheGameRunning) {
  const std::vector<std::string> order[] = {{"Btn_Pause", "Btn_Resume"}, {"Btn_Resume", "Btn_Pause"}};
  for (const auto& names : order) {
    load(Scene::Driving);
    for (size_t i = 0; i < names.size(); ++i) {
      GameObject* b = world.createObject(names[i]);
      b->transform().setLocalScale(Vec3(0, 0, 1));
      // Places the buttons side by side, 100 to 200 and 300 to 400, so the touches at 150 and 350
      // each hit one of them.
      b->addComponent<ScreenTexture>()->setPixelInset({100.0f + 200 * i, 100, 100, 100});
    }
    // Created after the buttons, because a detector gathers its candidates when it is enabled and
    // would not know of later ones.
    world.createObject("Detector")->addComponent<GUIClickDetector>();
    input().push(InputEvent::touchDown(0, {150, 150}));
    input().push(InputEvent::touchDown(1, {350, 150}));
    frames(1);
    input().push(InputEvent::touchUp(0, {150, 150}));
    input().push(InputEvent::touchUp(1, {350, 150}));
    const size_t before = logLines().size();
    frames(1);
    // The whole tail of the log is compared, so both the order and the absence of further lines
    // are checked.
    EXPECT_EQ(std::vector<std::string>(logLines().begin() + static_cast<long>(before), logLines().end()), names);
    EXPECT_EQ(Time::timeScale(), names[1] == "Btn_Resume" ? 1 : 0);
    // The order that ends in Btn_Pause leaves the time scale at 0; it is put back so that nothing
    // later starts with time stopped.
    Time::setTimeScale(1);
  }
}

}  // namespace
}  // namespace rl::test
