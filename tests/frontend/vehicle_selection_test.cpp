// The vehicle-selection controller: the unlock test of StartGame and its
// hand-off to the loading screen, the first frame, the panels and texts that
// come in with the camera, and the registered instance.
#include "engine/audio/audio_service.h"
#include "engine/tween/tween_state.h"
#include "progression/unlock_text.h"
#include "state/game_save_data.h"
#include "support/menu_fixture.h"

namespace rl::test {
namespace {

// Calls the menu's methods as button presses on a loaded menu and reads the effects from static
// variables, scene objects and the log. The chosen vehicle and mode travel through StaticVariables
// while unlocks sit in Prefs, so the start tests prepare both before the press. Timed effects are
// followed by stepping frames() and looking just before and just after a moment.
class VehicleSelectionTest : public MenuTest {
 protected:
  float alpha(const char* name) { return object(name)->getComponent<ScreenText>()->alpha(); }
  // The vehicle-selection panel is on its way in (to its designed x of 0.5).
  bool panelComingIn() {
    // A panel without a TweenAnimation is not moving. The exact compare holds because 0.5 has an
    // exact float form.
    if (auto* anim = object("Panel")->getComponent<TweenAnimation>())
      for (const detail::TweenState& t : anim->tweens())
        if (!t.ended && t.type == TweenType::MoveTo && t.args.x && *t.args.x == 0.5f) return true;
    return false;
  }
};

TEST_F(VehicleSelectionTest, StartGameLetsOnlyAnUnlockedVehicleStart) {
  struct Row {
    std::optional<std::string> car;
    int keyCar;  // car number whose unlock key is written, 0 for none
    int keyValue;
    bool starts;
  };
  // A key unlocks only with the value 1: 0, 2 and -1 are refused. Names must match exactly, so
  // "car01" and "Car01 " are refused, and "Car04" is too even with key 4 set, because vehicle 4
  // goes by "FastCar".
  const Row rows[] = {
      {std::nullopt, 0, 0, true}, {"Car01", 0, 0, true},   {"Car02", 2, 1, true},   {"Car02", 2, 0, false},
      {"Car02", 2, 2, false},     {"Car02", 3, 1, false},  {"FastCar", 4, 1, true}, {"BlackSUV", 5, 1, true},
      {"ArmyJeep", 10, 1, true},  {"ArmyJeep", 10, -1, false}, {"car01", 0, 0, false}, {"", 0, 0, false},
      {"Car04", 4, 1, false},     {"Car01 ", 0, 0, false},
  };
  for (const Row& r : rows) {
    const std::string label = r.car.value_or("(not set)") + " key c" + std::to_string(r.keyCar);
    StaticVariables::restoreStartValues();
    // Keys live in the store, apart from the static variables. The row with "Car02" and key 3
    // needs key 2 absent, not left over from the row before.
    for (int n = 1; n <= 10; ++n) Prefs::deleteKey(GameSaveData::vehicleKey(n));
    loadMenu();
    StaticVariables::sv_gameModeSelected = "FreeRoam";
    StaticVariables::sv_carSelected = r.car;
    if (r.keyCar) Prefs::setInt(GameSaveData::vehicleKey(r.keyCar), r.keyValue);
    const size_t lines = logLines().size();

    menu().StartGame();
    EXPECT_EQ(StaticVariables::sv_LoadScene, r.starts ? std::optional<std::string>("FreeRoam") : std::nullopt) << label;
    EXPECT_EQ(sceneAfter(), r.starts ? "LoadingScene" : "MainMenu") << label;
    if (!r.starts) {
      EXPECT_EQ(logLines().size(), lines) << "refused silently: " << label;
      EXPECT_EQ(StaticVariables::sv_carSelected, r.car) << label;
    }
  }
  // Rests on the order of the rows: the last one is refused, and its trailing space is neither
  // trimmed nor replaced by the default name.
  EXPECT_EQ(StaticVariables::sv_carSelected, "Car01 ");
}

TEST_F(VehicleSelectionTest, AnUnsetNameBecomesCarOneAndTheStoreIsReadAtThePress) {
  loadMenu();
  StaticVariables::sv_gameModeSelected = "CheckPoint";
  menu().StartGame();
  EXPECT_EQ(StaticVariables::sv_carSelected, "Car01");
  EXPECT_EQ(StaticVariables::sv_LoadScene, "CheckPoint");
  EXPECT_EQ(sceneAfter(), "LoadingScene");

  loadMenu();
  // The first press left "CheckPoint" here, which would hide whether the next one was refused.
  StaticVariables::sv_LoadScene.reset();
  StaticVariables::sv_carSelected = "RedJeep";
  menu().StartGame();
  EXPECT_EQ(StaticVariables::sv_LoadScene, std::nullopt);
  // The menu is not reloaded between these two presses, so an unlock state cached at load would
  // fail here.
  Prefs::setInt(GameSaveData::prefs_v8, 1);
  menu().StartGame();
  EXPECT_EQ(StaticVariables::sv_LoadScene, "CheckPoint") << "unlocked since the last press";
}

// The screen-texture menu reaches the vehicle selection before any mode is
// picked: the drive goes to the open world instead of a loading screen with
// nothing to load.
TEST_F(VehicleSelectionTest, StartGameWithNoModeGoesToTheOpenWorld) {
  loadMenu();
  menu().StartGame();
  EXPECT_EQ(StaticVariables::sv_gameModeSelected, "Traffic");
  EXPECT_EQ(StaticVariables::sv_LoadScene, "Traffic");
  EXPECT_EQ(sceneAfter(), "LoadingScene");
}

TEST_F(VehicleSelectionTest, FirstFrameHidesTheTextsShowsTheStripAndDefaultsTheScheme) {
  struct Row {
    bool btn, tilt, steering;
    bool btnAfter;
  };
  // The button scheme is switched on only if all three are off. With tilt or steering on it stays
  // off, and the last row keeps buttons and steering both on.
  for (const Row& r : {Row{false, false, false, true}, Row{false, false, true, false}, Row{false, true, false, false},
                       Row{true, false, true, true}}) {
    StaticVariables::sv_btnController = r.btn;
    StaticVariables::sv_tiltControl = r.tilt;
    StaticVariables::sv_steeringControl = r.steering;
    loadMenu();
    EXPECT_EQ(StaticVariables::sv_btnController, r.btnAfter);
    EXPECT_EQ(StaticVariables::sv_steeringControl, r.steering) << "a scheme already set stays";
    EXPECT_EQ(alpha("KmText"), 0) << "hidden at once";
    EXPECT_EQ(alpha("LockText"), 0);
    EXPECT_EQ(menu().mv_kmtext, Vec3(0.9f, 0.92f, 5));
    EXPECT_EQ(menu().mv_lockText, Vec3(0.19f, 0.27f, 5));
    EXPECT_TRUE(object("VehicleStrip")->activeSelf());
  }
}

TEST_F(VehicleSelectionTest, CarSelectionBringsThePanelsThenTheStripAndTexts) {
  loadMenu();
  // Loading leaves the strip shown, so it is hidden first to prove that CarSelection brings it
  // back.
  object("VehicleStrip")->setActive(false);
  StaticVariables::sv_carSelected = "FastCar";
  // The number counts from 0 while CarShow and TextChange count from 1, so vehicle 4 is number 3
  // here.
  StaticVariables::sv_carSelectedNumber = 3;
  turntable().CarShow(4);
  UnlockText& lock = *object("LockText")->getComponent<UnlockText>();
  lock.TextChange(4);
  const std::string lockedText = object("LockText")->getComponent<ScreenText>()->text();
  lock.TextChange(1);
  const std::string openText = object("LockText")->getComponent<ScreenText>()->text();
  // If both texts were equal, the later check of the lock text would prove nothing.
  ASSERT_NE(lockedText, openText);
  lock.TextChange(4);

  menu().CarSelection();
  EXPECT_EQ(object("KmText")->transform().position(), Vec3(0.9f, 0.92f, 5));
  EXPECT_EQ(object("LockText")->transform().position(), Vec3(0.19f, 0.27f, 5));
  EXPECT_TRUE(panelComingIn());
  EXPECT_EQ(StaticVariables::sv_carSelected, "Car01") << "the recorded choice goes back to vehicle 1";
  EXPECT_EQ(StaticVariables::sv_carSelectedNumber, 0);
  EXPECT_EQ(shownCars(), "1") << "the turntable shows the recorded vehicle";
  EXPECT_EQ(object("LockText")->getComponent<ScreenText>()->text(), openText) << "and so does the lock text";

  // The looks at 0.9 s and 1.1 s fall on either side of the 1 s mark, as sums of 0.1 need not hit
  // it exactly.
  frames(9, 0.1f);
  EXPECT_FALSE(object("VehicleStrip")->activeSelf());
  frames(2, 0.1f);
  EXPECT_TRUE(object("VehicleStrip")->activeSelf()) << "1 s later";
  frames(2, 0.1f);
  EXPECT_GT(alpha("KmText"), 0);
  EXPECT_LT(alpha("KmText"), 1) << "fading in over 0.5 s";
  // Now 1.9 s in: the fade that began at about 1 s is over, and the finger hint is still short of
  // its 2 s.
  frames(6, 0.1f);
  EXPECT_EQ(alpha("KmText"), 1);
  EXPECT_EQ(alpha("LockText"), 1);
  EXPECT_EQ(object("Finger")->getComponent<ScreenTexture>()->alpha(), 0.5f) << "the finger hint waits 2 s";
  frames(7, 0.1f);
  EXPECT_EQ(object("Finger")->getComponent<ScreenTexture>()->alpha(), 0) << "faded out 0.5 s after the 2 s";
}

TEST_F(VehicleSelectionTest, GameModeAndIntroUI) {
  loadMenu();
  menu().GameMode();
  EXPECT_EQ(audio().playedClips(), (std::vector<std::string>{"start"}));
  EXPECT_TRUE(panelComingIn());

  // Both flags start opposite to what IntroUI must leave, so unchanged values would fail.
  camera().mb_lookCS = true;
  camera().mb_iniCamPosi = false;
  menu().IntroUI();
  EXPECT_FALSE(camera().mb_lookCS);
  EXPECT_TRUE(camera().mb_iniCamPosi);

  menu().VehicleInVisible();
  EXPECT_FALSE(object("VehicleStrip")->activeSelf());
}

TEST_F(VehicleSelectionTest, DisablingEitherControllerClearsTheRegistration) {
  loadMenu();
  MenuHandler* first = &menu();
  ASSERT_EQ(MenuHandler::mscript_menu.get(), first);
  MenuHandler* second = world.createObject("Second")->addComponent<MenuHandler>();
  EXPECT_EQ(MenuHandler::mscript_menu.get(), first) << "a second one does not replace it";
  second->setEnabled(false);
  EXPECT_FALSE(MenuHandler::mscript_menu) << "the one not registered clears it too";
  // Enabling fills the empty slot with the one being enabled; first is still enabled but does not
  // register again by itself.
  second->setEnabled(true);
  EXPECT_EQ(MenuHandler::mscript_menu.get(), second);
  first->setEnabled(false);
  EXPECT_FALSE(MenuHandler::mscript_menu);
}

}  // namespace
}  // namespace rl::test
