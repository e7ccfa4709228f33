// The shipped menu scenes as a player goes through them with taps: the
// button-based chain keeps a vehicle chosen earlier, and the screen-texture
// menu opens as a sequence, its settings panel only when asked for.
#include <cctype>

#include "engine/audio/audio_service.h"
#include "engine/gui/gui_service.h"
#include "frontend/car_display.h"
#include "frontend/credits.h"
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

// The texts beside the turntable tell of the vehicle on show: in the intro and
// beside the mode panel, before a vehicle is up, no unlock text is drawn.
TEST_F(ShippedMenus, TheScreenTextureMenuShowsNoUnlockTextBeforeAVehicleIsOnShow) {
  auto unlockTexts = [&] {
    std::string out;
    for (const GuiDraw& d : world.service<GuiService>()->drawList()) {
      std::string lower = d.text;
      for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      if (d.color.a > 0 && lower.find("unlock") != std::string::npos) out += d.text;
    }
    return out;
  };
  ASSERT_TRUE(open("MainMenu"));
  std::string shown;
  for (int frame = 10; frame <= 6 * 60 && shown.empty(); frame += 10) {
    frames(10);
    if (!unlockTexts().empty()) shown = unlockTexts() + " at frame " + std::to_string(frame);
  }
  EXPECT_EQ(shown, "") << "the intro and the mode panel";
  tap(middleOf<ScreenTexture>("Btn_Traffic"));
  frames(200);
  EXPECT_EQ(unlockTexts(), "CAR UNLOCKED") << "beside vehicle 1, once it is on show";
}

// The settings panel of "MainMenu" is out of sight until the player taps the
// settings button: then it slides in with its rows under its title band and
// inside its frame, and the next tap takes it away again, at phone sizes.
TEST_F(ShippedMenus, TheSettingsPanelSlidesInOnlyWhenAskedForWithItsRowsUnderItsTitle) {
  const std::pair<int, int> sizes[] = {{800, 480}, {1280, 800}, {2400, 1080}};
  for (const auto& size : sizes) {
    const int w = size.first, h = size.second;
    const std::string at = std::to_string(w) + "x" + std::to_string(h);
    world.setScreenSize(w, h);
    ASSERT_TRUE(open("MainMenu"));
    auto panel = [&] { return object("SettingsPanelBack")->getComponent<ScreenTexture>()->screenRect(); };
    auto onScreen = [&](Rect r) { return r.x >= 0 && r.x + r.width <= w && r.y >= 0 && r.y + r.height <= h; };
    auto shaftOn = [&] { return object("Shaft")->getComponent<Toggle>()->isOn(); };
    frames(60);
    EXPECT_GE(panel().x, w) << at << ": out of sight in the intro";
    frames(150);
    EXPECT_GE(panel().x, w) << at << ": and beside the mode panel";

    tap(middleOf<ScreenTexture>("Btn_Settings"));
    frames(60);
    const Rect back = panel();
    ASSERT_TRUE(onScreen(back)) << at << ": in, whole";
    const float band = back.height * 60 / 330;  // the picture's title band
    const float margin = back.height * 0.03f;   // clear of the band and of the frame
    for (const char* row : {"AmbientSoundLabel", "AmbientSound", "ShaftLabel", "Shaft", "amplifyColorLabel",
                            "amplifyColor", "GhostsLabel", "Ghosts", "ResolutionLabel", "Resolution", "QualityLabel",
                            "Quality"}) {
      const Rect r = object(row)->getComponent<UIElement>()->screenRect();
      EXPECT_LE(r.y + r.height, back.y + back.height - band - margin) << at << ": " << row << " under the title";
      EXPECT_GE(r.y, back.y + margin) << at << ": " << row << " inside the frame";
      EXPECT_GE(r.x, back.x + margin) << at << ": " << row;
      EXPECT_LE(r.x + r.width, back.x + back.width - margin) << at << ": " << row;
    }
    const bool was = shaftOn();
    tap(middleOf<Toggle>("Shaft"));
    EXPECT_NE(shaftOn(), was) << at << ": its switches answer where they are drawn";

    tap(middleOf<ScreenTexture>("Btn_Settings"));
    frames(60);
    EXPECT_GE(panel().x, w) << at << ": away again";
    const Vec2 there = middleOf<Toggle>("Shaft");
    EXPECT_GE(there.x, w) << at << ": its switches went with it";
  }
}

// While the credits show in its place, the settings panel is faded out and no
// switch or list of it takes a tap; once it is back, they answer again.
TEST_F(ShippedMenus, TheSettingsTakeNoTapWhileTheCreditsShowInTheirPlace) {
  ASSERT_TRUE(open("MainMenu"));
  frames(210);
  tap(middleOf<ScreenTexture>("Btn_Settings"));
  frames(60);
  Toggle& shaft = *object("Shaft")->getComponent<Toggle>();
  Dropdown& quality = *object("Quality")->getComponent<Dropdown>();
  const Vec2 switchAt = middleOf<Toggle>("Shaft"), listAt = middleOf<Dropdown>("Quality");
  tap(middleOf<ScreenTexture>("Btn_About"));
  frames(60);
  ASSERT_TRUE(StaticVariables::sv_aboutPressed);
  const bool on = shaft.isOn();
  const int entry = quality.value();
  tap(switchAt);
  tap(listAt);
  EXPECT_EQ(shaft.isOn(), on) << "a faded-out switch";
  EXPECT_EQ(quality.value(), entry) << "a faded-out list";
  frames(8 * 60);
  ASSERT_FALSE(StaticVariables::sv_aboutPressed);
  tap(switchAt);
  tap(listAt);
  EXPECT_NE(shaft.isOn(), on) << "back after the credits";
  EXPECT_NE(quality.value(), entry);
}

// DRIVE on a locked vehicle is refused (MenuHandler.StartGame) and says
// why, from the vehicle's own unlock distance, shaking the button with the
// refusal sound; the notice goes again after a few seconds. Both front ends.
TEST_F(ShippedMenus, DriveOnALockedVehicleSaysWhyWithAShakeAndASound) {
  struct Case {
    const char* scene;
    std::vector<std::string> taps;  // after the screen settles: the vehicle, then the drive
    bool screenTextures;
    const char* reason;
    float settle;  // frames before the first tap
  } cases[] = {
      {"CarSelection", {"Car10", "Drive"}, false, "Drive 1450 km to unlock", 60},
      {"MainMenu", {"Btn_Traffic", "Btn_Car05", "Btn_Drive"}, true, "Drive 50 km to unlock", 210},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    StaticVariables::sv_gameModeSelected = "Traffic";
    ASSERT_TRUE(open(c.scene));
    frames(static_cast<int>(c.settle));
    GameObject* drive = object(c.taps.back());
    ASSERT_NE(drive, nullptr);
    Vec3 rest;
    for (const std::string& t : c.taps) {
      rest = drive->transform().localPosition();
      tap(c.screenTextures ? middleOf<ScreenTexture>(t) : middleOf<Button>(t));
      frames(t == "Btn_Traffic" ? 200 : 10);
    }
    EXPECT_GT(math::distance(drive->transform().localPosition(), rest), c.screenTextures ? 1e-3f : 1.0f)
        << "the drive button shakes";
    EXPECT_EQ(world.activeSceneName(), c.scene) << "the locked vehicle does not start";
    GameObject* text = object("DriveNoticeText");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->activeInHierarchy()) << "the reason shows";
    const std::string said = c.screenTextures ? text->getComponent<ScreenText>()->text() : text->getComponent<Label>()->text();
    EXPECT_EQ(said, c.reason);
    const std::vector<std::string> played = world.service<AudioService>()->playedClips();
    EXPECT_NE(std::find(played.begin(), played.end(), "drive_refused"), played.end()) << "with the refusal sound";
    frames(60);
    EXPECT_LT(math::distance(drive->transform().localPosition(), rest), 1e-3f) << "the shake settles where it began";
    frames(150);
    EXPECT_FALSE(text->activeInHierarchy()) << "and the notice goes again";
  }
}

// A vehicle that may start starts: no notice, no shake.
TEST_F(ShippedMenus, DriveOnAnUnlockedVehicleStartsWithoutANotice) {
  Prefs::setInt(GameSaveData::prefs_v10, 1);
  StaticVariables::sv_gameModeSelected = "Traffic";
  ASSERT_TRUE(open("CarSelection"));
  frames(60);
  press("Car10");
  frames(20);
  press("Drive");
  EXPECT_FALSE(object("DriveNoticeText") && object("DriveNoticeText")->activeInHierarchy());
  EXPECT_EQ(sceneAfter(2), "LoadingScene");
}

// A copy of "MainMenu" whose credits name no settings panel: "Btn_About"
// shows the credits and they go again on their own, with the game running on.
TEST_F(ShippedMenus, TheCreditsComeAndGoInAMenuWhoseCreditsNameNoSettingsPanel) {
  ASSERT_EQ(world.loadSceneNow("MainMenu").error(), "");
  Credits* credits = nullptr;
  world.forEachObject([&](const GameObject& g) {
    if (auto* c = g.getComponent<Credits>()) credits = c;
  });
  ASSERT_NE(credits, nullptr);
  credits->mg_settings = {};
  frames(210);
  tap(middleOf<ScreenTexture>("Btn_About"));
  frames(60);
  EXPECT_TRUE(StaticVariables::sv_aboutPressed);
  frames(8 * 60);
  EXPECT_FALSE(StaticVariables::sv_aboutPressed);
  EXPECT_EQ(world.activeSceneName(), "MainMenu");
}

// The button-based vehicle selection brings in its title banner and lock
// panel shortly after it comes up (MenuHandler.GameMode, by an idle tween on
// the handler, whose second idle tween must not end the first).
TEST_F(ShippedMenus, TheButtonVehicleSelectionBringsInItsBannerAndLockPanel) {
  ASSERT_TRUE(open("CarSelection"));
  frames(90);
  for (const char* name : {"TitleBannerBack", "LockPanelBack"}) {
    SCOPED_TRACE(name);
    const Rect r = object(name)->getComponent<ScreenTexture>()->screenRect();
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= 1280 && r.y + r.height <= 800) << "on the screen, whole";
  }
}

}  // namespace
}  // namespace rl::test
