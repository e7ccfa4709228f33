// The button-based front end: the chain of scenes from the start screen to
// the drive, the level-page buttons, the loading overlay, and the pause page.
#include <nlohmann/json.hpp>

#include "driving/driving_scene.h"
#include "driving/game_manager.h"
#include "engine/adverts/advert_service.h"
#include "frontend/main_menu.h"
#include "frontend/menubtns.h"
#include "frontend/pausemenu.h"
#include "state/game_save_data.h"
#include "support/menu_fixture.h"
#include "support/stunt_scene.h"

namespace rl::test {
namespace {

using nlohmann::json;

// Scenes of buttons in one column, each bound to an operation of the
// "Actions" object's menubtns; button k covers design pixels y 50k..50k+40.
class MenuButtonsTest : public MenuTest {
 protected:
  // The target ref 1 is the id addButtonScene gives the "Actions" object, so a button works only
  // in a scene built there. The op string serves as both the object's name and the operation
  // called.
  static json button(const std::string& op, int k) {
    return {{"name", op},
            {"components",
             {{{"type", "Button"},
               {"fields", {{"rect", {100, 50 * k, 200, 40}}, {"onClick", {{{"target", {{"ref", 1}}}, {"op", op}}}}}}}}}};
  }
  // Objects in extra must not use id 1, which is taken by "Actions". The order of ops fixes each
  // button's row, and the list is kept under the scene's name so that press can work out the row
  // again.
  void addButtonScene(const std::string& name, const std::vector<std::string>& ops, json extra = json::array()) {
    json objects = {{{"id", 1}, {"name", "Actions"}, {"components", {{{"type", "menubtns"}}}}}};
    for (size_t k = 0; k < ops.size(); ++k) objects.push_back(button(ops[k], static_cast<int>(k)));
    for (auto& o : extra) objects.push_back(o);
    world.addScene(name, json{{"objects", objects}}.dump());
    m_ops[name] = ops;
  }
  // Presses and releases the button of that operation in the active scene.
  void press(const std::string& op) {
    // The lookup goes by the scene active now, so an operation that belongs to another scene of
    // the chain fails here instead of clicking whatever lies at that height.
    const auto& ops = m_ops[world.activeSceneName()];
    const auto it = std::find(ops.begin(), ops.end(), op);
    ASSERT_NE(it, ops.end()) << op << " in " << world.activeSceneName();
    // The middle of the button's height: the third operation has index 2, covers y 100 to 140 and
    // is hit at y 120. x 150 lies within the 100 to 300 each button spans.
    const Vec2 at{150, 50.0f * static_cast<float>(it - ops.begin()) + 20};
    input().push(InputEvent::pointerDown(0, at));
    frames(1);
    // Down and up go into separate frames, so the button sees a press and then a release. The
    // frame after the release also lets a scene change take effect, and callers check the active
    // scene right after press.
    input().push(InputEvent::pointerUp(0, at));
    frames(1);
  }
  // Builds the three linked scenes without loading one, so a test can enter the chain at whichever
  // scene it needs.
  void addChain() {
    addButtonScene("Menu", {"Play", "More"});
    addButtonScene("ModeSelection", {"Traffic", "Freemode", "Checkmode"});
    std::vector<std::string> ops;
    for (int n = 1; n <= 10; ++n) ops.push_back("Car" + std::to_string(n));
    ops.push_back("Drive");
    ops.push_back("Home");
    json cars = json::array(), extra = json::array();
    for (int n = 1; n <= 10; ++n) {
      // Vehicle n has id 100 + n, so vehicle 3 is object 103. That keeps the vehicles clear of id
      // 1 and of the helper objects from 90 to 94.
      cars.push_back({{"ref", 100 + n}});
      extra.push_back({{"id", 100 + n}, {"name", "Car" + std::to_string(n)}, {"active", false}});
    }
    extra.push_back({{"id", 90}, {"name", "Turntable"}, {"components", {{{"type", "CarDisplay"}, {"fields", {{"mg_carArray", cars}}}}}}});
    // UnlockText writes into the ScreenText of its own object, hence the ref to 91 from within 91.
    // MenuHandler is given the same object as mg_lockText, and lockText() reads it.
    extra.push_back({{"id", 91},
                     {"name", "LockText"},
                     {"components", {{{"type", "ScreenText"}}, {{"type", "UnlockText"}, {"fields", {{"_levelDescription", {{"ref", 91}}}}}}}}});
    extra.push_back({{"id", 92}, {"name", "KmText"}, {"components", {{{"type", "ScreenText"}}}}});
    extra.push_back({{"id", 93}, {"name", "Strip"}});
    extra.push_back({{"id", 94},
                     {"name", "Selection"},
                     {"components",
                      {{{"type", "MenuHandler"},
                        {"fields", {{"mg_vehicleSlider", {{"ref", 93}}}, {"mg_kmText", {{"ref", 92}}}, {"mg_lockText", {{"ref", 91}}}}}}}}});
    addButtonScene("CarSelection", ops, extra);
  }
  std::string lockText() { return object("LockText")->getComponent<ScreenText>()->text(); }

  std::map<std::string, std::vector<std::string>> m_ops;
};

TEST_F(MenuButtonsTest, StartScreenToDriveThroughModeAndVehicle) {
  addChain();
  ASSERT_EQ(world.loadSceneNow("Menu").error(), "");
  frames(1);
  press("More");
  EXPECT_TRUE(logged("More..."));
  EXPECT_EQ(world.service<AdvertService>()->storeOpens().size(), 1u);

  press("Play");
  EXPECT_EQ(world.activeSceneName(), "ModeSelection");
  press("Freemode");
  EXPECT_EQ(world.activeSceneName(), "CarSelection");
  EXPECT_EQ(StaticVariables::sv_gameModeSelected, "FreeRoam");

  // A locked vehicle is recorded and shown like any other; only Drive refuses it.
  press("Car5");
  EXPECT_EQ(StaticVariables::sv_carSelected, "BlackSUV");
  // The recorded number counts from 0 while the buttons count from 1, so Car5 gives 4.
  EXPECT_EQ(StaticVariables::sv_carSelectedNumber, 4);
  EXPECT_TRUE(object("Car5")->activeSelf());
  EXPECT_NE(lockText().find("50 km"), std::string::npos) << lockText();
  press("Drive");
  EXPECT_EQ(world.activeSceneName(), "CarSelection");
  // Still unset, which shows that the refused Drive left no scene behind for the loading screen to
  // pick up.
  EXPECT_EQ(StaticVariables::sv_LoadScene, std::nullopt);

  // Home and back: the choice stays recorded.
  press("Home");
  EXPECT_EQ(world.activeSceneName(), "Menu");
  press("Play");
  press("Traffic");
  EXPECT_EQ(StaticVariables::sv_carSelected, "BlackSUV");
  // With this pref at 1, the same Drive that was refused above goes through. The pref names count
  // from 1, so v5 belongs to the vehicle with index 4.
  Prefs::setInt(GameSaveData::prefs_v5, 1);
  press("Drive");
  EXPECT_EQ(world.activeSceneName(), "LoadingScene");
  EXPECT_EQ(StaticVariables::sv_LoadScene, "Traffic");
  EXPECT_EQ(adverts(), (std::vector<std::string>{"menu", "busselection", "menu"})) << "Drive asks for no advert";
}

TEST_F(MenuButtonsTest, EveryVehicleButtonRecordsAndShowsItsOwnVehicle) {
  addChain();
  // Enters the vehicle page directly, as the checks here do not depend on a chosen mode.
  ASSERT_EQ(world.loadSceneNow("CarSelection").error(), "");
  frames(1);
  struct Row {
    const char* name;
    int index;
    const char* lock;  // a piece of the lock text shown
  };
  // Row n - 1 belongs to button Car n. Only the first vehicle reads as unlocked; the others show a
  // distance in km.
  const Row rows[] = {{"Car01", 0, "CAR UNLOCKED"},     {"Car02", 1, "100 km"},     {"Car03", 2, "500 km"},
                      {"FastCar", 3, "2000 km"},        {"BlackSUV", 4, "50 km"},   {"RedSUV", 5, "250 km"},
                      {"GreenJeep", 6, "600 km"},       {"RedJeep", 7, "400 km"},   {"BlueJeep", 8, "1000 km"},
                      {"ArmyJeep", 9, "1450 km"}};
  // Backwards, so no button finds its vehicle already recorded or shown.
  for (int n = 10; n >= 1; --n) {
    const Row& r = rows[n - 1];
    const std::string button = "Car" + std::to_string(n);
    SCOPED_TRACE(button);
    press(button);
    EXPECT_EQ(StaticVariables::sv_carSelected, r.name);
    EXPECT_EQ(StaticVariables::sv_carSelectedNumber, r.index);
    const CarDisplay& table = *object("Turntable")->getComponent<CarDisplay>();
    // Checks all ten entries, so a vehicle left showing from the previous button fails as well as
    // one that did not appear.
    for (int m = 1; m <= 10; ++m) EXPECT_EQ(table.mg_carArray[static_cast<size_t>(m - 1)]->activeSelf(), m == n) << m;
    EXPECT_NE(lockText().find(r.lock), std::string::npos) << lockText();
  }
}

TEST_F(MenuButtonsTest, DriveBeforeAnyVehicleButtonStartsCarOne) {
  addChain();
  // Starts one scene before the vehicle page so that the mode is set by its button: Checkmode
  // leads to the scene "CheckPoint". Drive then has a mode but no vehicle press to go on.
  ASSERT_EQ(world.loadSceneNow("ModeSelection").error(), "");
  frames(1);
  press("Checkmode");
  press("Drive");
  EXPECT_EQ(StaticVariables::sv_carSelected, "Car01");
  EXPECT_EQ(StaticVariables::sv_LoadScene, "CheckPoint");
  EXPECT_EQ(world.activeSceneName(), "LoadingScene");
}

TEST_F(MenuButtonsTest, LevelPageButtonsOfTheDrivingScene) {
  DrivingScene::add(world, "Drive");
  ASSERT_EQ(world.loadSceneNow("Drive").error(), "");
  // The operations are called directly on this component, so the scene needs no buttons.
  menubtns* actions = world.createObject("Actions")->addComponent<menubtns>();
  frames(1);

  StaticVariables::sv_levelFailed = true;
  // Stopped time tells the two operations apart: the first must leave it at 0, the second must
  // bring it to 1.
  Time::setTimeScale(0);
  actions->Btn_BackToGame();
  EXPECT_FALSE(StaticVariables::sv_levelFailed);
  EXPECT_EQ(Time::timeScale(), 0) << "BackToGame leaves the time scale alone";

  actions->Btn_RetryTimer();
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(logged("Retry Checkpoint"));
  EXPECT_TRUE(adverts().empty());

  // Without the manager the retry still sets the time scale.
  GameManager::mstatic_gameManager->setEnabled(false);
  // Back to 0 first, since the earlier retry left it at 1 and the check below would otherwise pass
  // even if nothing happened.
  Time::setTimeScale(0);
  actions->Btn_RetryTimer();
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(MenuButtonsTest, StuntPageButtons) {
  struct Row {
    // A pointer to the operation, so that one loop body can run all three buttons through the same
    // checks.
    void (menubtns::*op)();
    const char* advert;
    // Whether the operation switches the driving controls back on. It also decides whether the car
    // is expected at its start position.
    bool controlsBack;
    const char* scene;  // after the next frame
  };
  const Row rows[] = {
      {&menubtns::Btn_RetryStunt, "levelfail", true, "Stunt"},
      {&menubtns::Btn_RetryStuntStart, "levelcomplete", true, "Stunt"},
      {&menubtns::Btn_BackToGameStunt, "levelfail", false, "LoadingScene"},
  };
  world.addScene("Stunt", R"({"objects":[]})");
  for (const Row& r : rows) {
    // Loaded afresh for each row, so that the manager, car and controls of the row before do not
    // carry over.
    ASSERT_EQ(world.loadSceneNow("Stunt").error(), "");
    StuntScene stunt(world);
    menubtns* actions = world.createObject("Actions")->addComponent<menubtns>();
    frames(1);
    // Puts the level into a state where every effect can be seen: failed, controls off, car away
    // from its start, time stopped. The adverts are counted only after this, so one caused by
    // LevelFail is not taken for the button's.
    stunt.manager->LevelFail(true);
    stunt.controls->setActive(false);
    stunt.car->transform().setPosition(Vec3(9, 9, 9));
    Time::setTimeScale(0);
    const size_t before = adverts().size();

    (actions->*r.op)();
    EXPECT_EQ(adverts().size(), before + 1);
    EXPECT_EQ(adverts().back(), r.advert);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(StaticVariables::sv_levelFailed);
    EXPECT_EQ(stunt.controls->activeSelf(), r.controlsBack) << r.advert;
    if (r.controlsBack) {
      EXPECT_EQ(stunt.car->transform().position(), StuntScene::kStart);
    }
    // Comes last because it runs the next frame, in which BackToGameStunt leaves the scene; the
    // objects read above belong to the scene before that.
    EXPECT_EQ(sceneAfter(), r.scene);
  }
}

TEST_F(MenuButtonsTest, LoadLevelShowsTheOverlayAndRefusesAnUnknownScene) {
  world.addScene("Loader", R"({"objects":[
    {"id":1,"name":"Buttons","components":[{"type":"MainMenu","fields":{"Loading":{"ref":2}}}]},
    {"id":2,"name":"Overlay","active":false}]})");
  ASSERT_EQ(world.loadSceneNow("Loader").error(), "");
  MainMenu& mainMenu = *object("Buttons")->getComponent<MainMenu>();
  // A refused load must leave three traces: the overlay stays hidden, the error names both the
  // object and the scene asked for, and the active scene does not change.
  mainMenu.LoadLevel("NoSuchScene");
  frames(1);
  EXPECT_FALSE(object("Overlay")->activeSelf()) << "no overlay over a screen that will not change";
  EXPECT_TRUE(logged("[error] MainMenu on 'Buttons': LoadLevel: no scene \"NoSuchScene\" in the build"));
  EXPECT_EQ(world.activeSceneName(), "Loader");

  EXPECT_FALSE(world.quitRequested());
  // Exit only raises the request; the world keeps running, which lets the test go on to a load
  // that works.
  mainMenu.Exit();
  EXPECT_TRUE(world.quitRequested());

  mainMenu.LoadLevel("Menu");
  // Checked before the next frame, as the overlay belongs to the scene that the load replaces.
  EXPECT_TRUE(object("Overlay")->activeSelf());
  EXPECT_EQ(sceneAfter(), "Menu");
}

class PauseMenuTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // The field names mislead: ResumeMenuParent is the page shown while paused, and Pausemenu is
    // the button shown while playing. Both objects start active, and the frame below lets the
    // component hide the page.
    world.addScene("Drive", R"({"objects":[
      {"id":1,"name":"Pause","components":[{"type":"pausemenu","fields":{"ResumeMenuParent":{"ref":2},"Pausemenu":{"ref":3}}}]},
      {"id":2,"name":"PausePage"},
      {"id":3,"name":"PauseButton"}]})");
    ASSERT_EQ(world.loadSceneNow("Drive").error(), "");
    frames(1);
  }
  // Looked up on every call because a reload replaces the component, and a pointer kept from
  // before would dangle.
  pausemenu& page() { return *object("Pause")->getComponent<pausemenu>(); }
  // "paused" or "playing" as the two objects show it, with the time scale.
  std::string state() {
    // "mixed" covers both objects shown as well as both hidden. The time scale is cut to a whole
    // number, so 0.5 would read as x0.
    const bool pageShown = object("PausePage")->activeSelf(), buttonShown = object("PauseButton")->activeSelf();
    std::string s = pageShown && !buttonShown ? "paused" : (!pageShown && buttonShown ? "playing" : "mixed");
    return s + " x" + std::to_string(static_cast<int>(Time::timeScale()));
  }
  // One full press over two frames. The state is read after the release, so a toggle on both key
  // down and key up would cancel out and be noticed.
  void backKey() {
    input().push(InputEvent::keyDown(KeyCode::Escape));
    frames(1);
    input().push(InputEvent::keyUp(KeyCode::Escape));
    frames(1);
  }
};

TEST_F(PauseMenuTest, ButtonsPauseResumeRetryAndLeave) {
  EXPECT_EQ(state(), "playing x1") << "the pause page is hidden on the first frame";
  struct Row {
    const char* button;
    const char* state;
    const char* scene;  // the scene after the next frame
    std::vector<std::string> adverts;
  };
  // The rows run in order on one page, each starting from the state the row before left. "Unknown"
  // and the lower-case "pause" change nothing and ask for no advert, so names are matched by exact
  // case. Home must be last, as it leaves the scene that holds the page.
  const Row rows[] = {
      {"Pause", "paused x0", "Drive", {"pause"}},
      {"Unknown", "paused x0", "Drive", {}},
      {"pause", "paused x0", "Drive", {}},
      {"Resume", "playing x1", "Drive", {}},
      {"Pause", "paused x0", "Drive", {"pause"}},
      {"Home", "mixed x1", "Menu", {"pause"}},
  };
  for (const Row& r : rows) {
    const size_t before = adverts().size();
    page().OnButtonClick(r.button);
    EXPECT_EQ(state(), r.state) << r.button;
    const std::vector<std::string> all = adverts();
    // Compares only the adverts added by this click: with one logged before and two after, just
    // the second is looked at.
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()), r.adverts) << r.button;
    // Runs a frame, so it follows the state check. For Home, the state is that of the old scene
    // just before Menu replaces it.
    EXPECT_EQ(sceneAfter(), r.scene) << r.button;
  }
}

TEST_F(PauseMenuTest, RetryReloadsTheSceneAtFullSpeed) {
  // The load made in SetUp is already in this count, so loads + 1 below means exactly one reload.
  const size_t loads = world.log().count("[engine] scene Drive");
  page().OnButtonClick("Pause");
  page().OnButtonClick("Retry");
  EXPECT_EQ(Time::timeScale(), 1);
  // Still the old scene here: Retry hides the page and restores the time scale at once, while the
  // reload waits for the next frame.
  EXPECT_FALSE(object("PausePage")->activeSelf());
  EXPECT_TRUE(logged("play btn Clicked"));
  EXPECT_EQ(adverts(), (std::vector<std::string>{"pause", "pause"}));
  frames(1);
  EXPECT_EQ(world.log().count("[engine] scene Drive"), loads + 1);
  // The reloaded page comes up active, as the scene data has it, and needs a frame of its own to
  // be hidden.
  frames(1);
  EXPECT_EQ(state(), "playing x1") << "the reloaded page starts hidden";
}

TEST_F(PauseMenuTest, BackKeyTogglesThePauseWithoutAdverts) {
  backKey();
  EXPECT_EQ(state(), "paused x0");
  backKey();
  EXPECT_EQ(state(), "playing x1");
  page().OnButtonClick("Pause");
  backKey();
  EXPECT_EQ(state(), "playing x1") << "the back key resumes a page paused by its button";
  // The single entry comes from the Pause button; the three presses of the back key, one pausing
  // and two resuming, added none.
  EXPECT_EQ(adverts(), (std::vector<std::string>{"pause"}));
}

}  // namespace
}  // namespace rl::test
