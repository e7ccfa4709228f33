// The screen-texture front end end to end: taps on the menu's buttons fly
// the camera, pick a mode and a vehicle, refuse a locked one and drive the
// open one through the loading screen into the mode's scene; a level's
// retry goes back the same way.
#include "state/game_save_data.h"
#include "support/menu_fixture.h"

namespace rl::test {
namespace {

class ScreenMenuTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    world.addScene("LoadingScene", R"({"objects":[{"name":"Loader","components":[{"type":"LoadingScene"}]}]})");
  }
  void tapButton(int n) { tap(MenuScene::buttonPoint(n)); }
};

TEST_F(ScreenMenuTest, ModeVehicleAndDriveByTaps) {
  enum { kCheckPoint, kCar05, kCar01, kDrive };
  loadMenu({"Btn_CheckPoint", "Btn_Car05", "Btn_Car01", "Btn_Drive"});
  frames(150);  // the opening flight and the panels

  tapButton(kCheckPoint);
  EXPECT_EQ(StaticVariables::sv_gameModeSelected, "CheckPoint");
  EXPECT_EQ(shownCars(), "1");
  frames(150);

  tapButton(kCar05);
  EXPECT_EQ(StaticVariables::sv_carSelected, "BlackSUV");
  EXPECT_EQ(shownCars(), "5");
  tapButton(kDrive);
  EXPECT_EQ(world.activeSceneName(), "MainMenu") << "vehicle 5 is still locked";
  EXPECT_EQ(adverts(), (std::vector<std::string>{"busselection"}));

  tapButton(kCar01);
  tapButton(kDrive);
  EXPECT_EQ(world.activeSceneName(), "LoadingScene");
  EXPECT_EQ(StaticVariables::sv_LoadScene, "CheckPoint");
  frames(40);
  EXPECT_EQ(world.activeSceneName(), "CheckPoint") << "the loading screen hands over half a second later";
}

// Back home and into the vehicle selection again: the choice goes back to
// vehicle 1, and the turntable shows the vehicle that Drive then starts.
TEST_F(ScreenMenuTest, HomeButtonBringsTheSelectionBackWithVehicleOneShownAndRecorded) {
  enum { kTraffic, kCar05, kHome };
  loadMenu({"Btn_Traffic", "Btn_Car05", "Btn_HomeMenu"});
  Prefs::setInt(GameSaveData::vehicleKey(5), 1);
  frames(150);
  tapButton(kTraffic);
  frames(150);
  tapButton(kCar05);
  ASSERT_EQ(StaticVariables::sv_carSelected, "BlackSUV");
  ASSERT_EQ(shownCars(), "5");

  tapButton(kHome);
  frames(150);  // the marker's 2 s return, then the panels come in again
  EXPECT_EQ(StaticVariables::sv_carSelected, "Car01");
  EXPECT_EQ(StaticVariables::sv_carSelectedNumber, 0);
  EXPECT_EQ(shownCars(), "1");
}

TEST_F(ScreenMenuTest, RetryAfterATrafficDriveLoadsTrafficAgain) {
  StaticVariables::sv_gameModeSelected = "Traffic";
  world.addScene("Level", R"({"objects":[{"name":"Detector","components":[{"type":"GUIClickDetector"}]},
    {"name":"Btn_Retry","scale":[0,0,1],"components":[{"type":"ScreenTexture","fields":{"pixelInset":[0,0,100,100]}}]}]})");
  ASSERT_EQ(world.loadSceneNow("Level").error(), "");
  frames(1);
  Time::setTimeScale(0);
  tap({50, 50});
  EXPECT_EQ(world.activeSceneName(), "LoadingScene");
  EXPECT_EQ(StaticVariables::sv_LoadScene, "Traffic");
  frames(40);
  EXPECT_EQ(world.activeSceneName(), "Traffic");
}

}  // namespace
}  // namespace rl::test
