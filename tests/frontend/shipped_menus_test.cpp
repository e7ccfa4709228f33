// The shipped menu scenes as a player goes through them with taps: the
// button-based chain keeps a vehicle chosen earlier, and the screen-texture
// menu opens as a sequence.
#include "frontend/car_display.h"
#include "platform/prefs.h"
#include "state/game_save_data.h"
#include "support/shipped_scenes.h"

namespace rl::test {
namespace {

class ShippedMenus : public ShippedSceneTest {
 protected:
  void press(const std::string& button) {
    tap(middleOf<Button>(button));
    frames(2);
  }
  const std::string& sceneAfter(int n) {
    frames(n);
    return world.activeSceneName();
  }
  int shownCar() {
    const CarDisplay* table = CarDisplay::mscript_carShow.get();
    if (!table) return 0;
    int shown = 0;
    for (size_t i = 0; i < table->mg_carArray.size(); ++i)
      if (table->mg_carArray[i] && table->mg_carArray[i]->activeSelf()) shown = shown ? -1 : static_cast<int>(i) + 1;
    return shown;
  }
};

TEST_F(ShippedMenus, TheVehicleSelectionKeepsAChoiceMadeBeforeHome) {
  Prefs::setInt(GameSaveData::prefs_v5, 1);
  StaticVariables::sv_gameModeSelected = "Traffic";
  ASSERT_TRUE(open("CarSelection"));
  press("Car5");  // at once, before the screen has settled
  EXPECT_EQ(sceneAfter(90), "CarSelection");
  EXPECT_EQ(StaticVariables::sv_carSelected, "BlackSUV") << "a tap in the first moments is kept";
  EXPECT_EQ(shownCar(), 5);

  press("Home");
  ASSERT_EQ(sceneAfter(90), "Menu");
  press("Play");
  ASSERT_EQ(sceneAfter(120), "ModeSelection");
  press("Traffic");
  ASSERT_EQ(sceneAfter(90), "CarSelection");
  EXPECT_EQ(StaticVariables::sv_carSelected, "BlackSUV");
  EXPECT_EQ(StaticVariables::sv_carSelectedNumber, 4);
  EXPECT_EQ(shownCar(), 5) << "the turntable shows the vehicle Drive starts";
  EXPECT_TRUE(object("LockText")->getComponent<ScreenText>()->text().find("UNLOCKED") != std::string::npos);
  press("Drive");
  EXPECT_EQ(sceneAfter(1), "LoadingScene");
  EXPECT_EQ(StaticVariables::sv_carSelected, "BlackSUV");
}

// "MainMenu" shows one step at a time: the intro (the camera's flight), then
// the mode panel, then, once a mode is picked, the vehicle selection.
TEST_F(ShippedMenus, TheScreenTextureMenuOpensWithTheIntroThenTheModesThenTheVehicles) {
  auto onScreen = [&](const std::string& name) {
    GameObject* g = object(name);
    if (!g || !g->activeInHierarchy()) return false;
    const Rect r = g->getComponent<ScreenTexture>()->screenRect();
    return r.x + r.width > 0 && r.x < 1280 && r.y + r.height > 0 && r.y < 800;
  };
  auto seen = [&] {
    std::string out;
    for (const char* b : {"Btn_Traffic", "Btn_About", "Btn_Car01", "Btn_Drive"})
      if (onScreen(b)) out += std::string(out.empty() ? "" : " ") + b;
    return out;
  };
  ASSERT_TRUE(open("MainMenu"));
  frames(60);
  EXPECT_EQ(seen(), "") << "the intro: the camera flies in";
  EXPECT_FALSE(shown("Platform"));
  frames(150);
  EXPECT_EQ(seen(), "Btn_Traffic Btn_About") << "the mode panel and the menu column";
  tap(middleOf<ScreenTexture>("Btn_Traffic"));
  frames(180);
  EXPECT_EQ(StaticVariables::sv_gameModeSelected, "Traffic");
  EXPECT_TRUE(shown("Platform")) << "the turntable comes up";
  EXPECT_EQ(seen(), "Btn_Traffic Btn_About Btn_Car01 Btn_Drive") << "the vehicle strip and the drive button";
}

}  // namespace
}  // namespace rl::test
