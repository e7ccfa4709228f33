// The shipped menu scenes as a player goes through them with taps: the
// button-based chain keeps a vehicle chosen earlier.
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

}  // namespace
}  // namespace rl::test
