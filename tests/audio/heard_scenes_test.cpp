// What a player hears and feels in the shipped scenes beyond the drive
// itself: the menus' music and the sound switch that silences everything, a
// run started straight in a scene, the wind and birds by the ambient-sound
// setting, the buzz of a diamond or a result page, the "+1" a diamond leaves
// and the HUD's speed.
#include <gtest/gtest.h>

#include "driving/game_manager.h"
#include "engine/haptics/haptics_service.h"
#include "frontend/sound_control.h"
#include "frontend/sound_on_off_canvas.h"
#include "platform/render.h"
#include "platform/virtual_input.h"
#include "sound/ambience_switch.h"
#include "support/heard_game.h"
#include "support/listening.h"
#include "uianim/panel_switch.h"

namespace rl::test {
namespace {

constexpr float kHeard = 0.02f;  // loudness of a clearly heard mix

TEST_F(HeardGame, TheMenusPlayTheirMusicUnlessTheSoundIsSwitchedOff) {
  struct Case {
    const char* name;
    const char* stored;  // "Sound", or null for a first start
    bool heard;
  };
  const Case cases[] = {{"first start", nullptr, true}, {"stored on", "On", true}, {"stored off", "Off", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prefs::deleteKey("Sound");
    Prefs::setInt("OneTimeSoundCheck", 1);
    if (c.stored) Prefs::setString("Sound", c.stored);
    const double from = now();
    ASSERT_TRUE(open("Menu"));
    frames(90);
    const auto heard = mix().between(from + 0.1, now());  // the last scene's sound has faded
    if (c.heard) EXPECT_GT(rmsOf(heard), kHeard);
    else EXPECT_EQ(peakOf(heard), 0.0f) << "not a sample of the music";
  }
  // The start screen's sound button turns it on, and everything off again.
  auto* button = object("SwitchSound")->getComponent<SoundOnOffCanvas>();
  button->SwitchSound();
  double from = now();
  frames(60);
  EXPECT_GT(rmsOf(mix().between(from, now())), kHeard);
  button->SwitchSound();
  frames(6);  // the fade of the switch
  from = now();
  frames(60);
  EXPECT_EQ(peakOf(mix().between(from, now())), 0.0f);
}

// From one menu screen to the next the music goes on where it was; the
// drive's music starts at its beginning, and so does the menus' after a
// drive.
TEST_F(HeardGame, TheMenuMusicCarriesOnFromScreenToScreen) {
  auto music = [&] { return object("Music")->getComponent<AudioSource>(); };
  ASSERT_TRUE(open("Menu"));
  frames(120);
  const float at = music()->time();
  EXPECT_GT(at, 1.9f);
  ASSERT_TRUE(open("ModeSelection"));
  EXPECT_NEAR(music()->time(), at, 0.1f) << "picked up, not started again";
  EXPECT_TRUE(music()->isPlaying());
  ASSERT_TRUE(drive("Traffic"));
  EXPECT_LT(music()->time(), 0.2f);
  frames(180);
  ASSERT_TRUE(open("Menu"));
  EXPECT_LT(music()->time(), 0.1f);
}

// A run started in a scene gets the stored switch a run through the start
// screen would have applied: heard, or silent when stored off; a scene
// reached later leaves the listener as the menus set it.
struct Start {
  const char* scene;
  const char* stored;
};
class StraightStart : public HeardGame, public testing::WithParamInterface<Start> {};

TEST_P(StraightStart, PlaysAsARunThroughTheMenus) {
  const Start& c = GetParam();
  Prefs::setInt("OneTimeSoundCheck", 1);  // not a first start, which forces sound on
  Prefs::setString("Sound", c.stored);
  const std::string scene = c.scene;
  ASSERT_TRUE(scene == "Traffic" || scene == "StuntScene01" ? drive(scene) : open(scene));
  frames(60);
  const auto heard = mix().between(0.1, now());
  if (c.stored == std::string("On")) EXPECT_GT(rmsOf(heard), kHeard);
  else EXPECT_EQ(peakOf(heard), 0.0f);
  Prefs::setString("Sound", c.stored == std::string("On") ? "Off" : "On");
  const float volume = AudioListener::volume();
  ASSERT_TRUE(drive("Traffic"));
  EXPECT_EQ(AudioListener::volume(), volume);
}

INSTANTIATE_TEST_SUITE_P(Scenes, StraightStart,
                         testing::Values(Start{"Traffic", "On"}, Start{"Traffic", "Off"}, Start{"StuntScene01", "On"},
                                         Start{"StuntScene01", "Off"}, Start{"MainMenu", "Off"},
                                         Start{"ModeSelection", "Off"}),
                         [](const testing::TestParamInfo<Start>& i) {
                           return std::string(i.param.scene) + "_" + i.param.stored;
                         });

// The wind and birds follow the stored key in the open world; in the menu
// they follow the settings panel's switch while it is on screen, and the
// stored key again once the panel has gone (the panel never stores it).
TEST_F(HeardGame, TheAmbienceFollowsTheAmbientSetting) {
  auto ambience = [&] { return object("Ambience")->getComponent<AmbienceSwitch>(); };
  auto windVolume = [&] { return object("Wind")->getComponent<AudioSource>()->volume(); };
  for (int stored : {0, 3, 1}) {
    SCOPED_TRACE(stored);
    Prefs::setInt("AmbientSound", stored);
    ASSERT_TRUE(drive("Traffic"));
    frames(60);
    EXPECT_EQ(ambience()->mb_on, stored == 3);
    EXPECT_EQ(windVolume() > 0, stored == 3);
  }
  Prefs::deleteKey("AmbientSound");
  ASSERT_TRUE(open("MainMenu"));
  frames(60);
  EXPECT_FALSE(ambience()->mb_on);
  object("SettingsSwitch")->getComponent<PanelSwitch>()->Open();
  frames(60);
  ASSERT_TRUE(ambience()->switchShows());
  object("AmbientSound")->getComponent<Toggle>()->setIsOn(true);
  frames(60);
  EXPECT_TRUE(ambience()->mb_on);
  EXPECT_GT(windVolume(), 0.0f);
  object("SettingsSwitch")->getComponent<PanelSwitch>()->Close();
  frames(60);
  EXPECT_FALSE(ambience()->switchShows());
  EXPECT_FALSE(ambience()->mb_on) << "the stored key again, which the switch never wrote";
  EXPECT_FALSE(Prefs::hasKey("AmbientSound"));
  EXPECT_EQ(windVolume(), 0.0f);
}

// The ambience only reads the key: a switch flipped on while it shows and
// gone again leaves the store as it was, and the sound off.
TEST_F(HeardGame, TheAmbienceNeverStoresTheSetting) {
  world.addScene("Open", R"({"objects":[
    {"id":1,"name":"Wind","components":[{"type":"AudioSource","fields":{"clip":"diamond","loop":true,"volume":0.5}}]},
    {"id":2,"name":"AmbientSound","components":[{"type":"Toggle","fields":{"rect":[600,380,80,40],"isOn":false}}]},
    {"name":"Ambience","components":[{"type":"AmbienceSwitch","fields":{"msources":[{"ref":1}],"mscript_switch":{"ref":2}}}]}]})");
  ASSERT_EQ(world.loadSceneNow("Open").error(), "");
  frames(1);
  auto* ambience = object("Ambience")->getComponent<AmbienceSwitch>();
  ASSERT_TRUE(ambience->switchShows());
  object("AmbientSound")->getComponent<Toggle>()->setIsOn(true);
  frames(60);
  EXPECT_TRUE(ambience->mb_on);
  EXPECT_FLOAT_EQ(object("Wind")->getComponent<AudioSource>()->volume(), 0.5f);
  object("AmbientSound")->setActive(false);
  frames(60);
  EXPECT_FALSE(ambience->mb_on);
  EXPECT_EQ(object("Wind")->getComponent<AudioSource>()->volume(), 0.0f);
  EXPECT_FALSE(Prefs::hasKey("AmbientSound"));
}

// A taken diamond leaves a "+1" that rises and fades, and gives a tick; the
// result pages buzz; with the sound switched off nothing buzzes.
TEST_F(HeardGame, ADiamondAndTheResultPagesAreFelt) {
  auto& haptics = *world.service<HapticsService>();
  ASSERT_TRUE(drive("Traffic"));
  GameObject* diamond = object("Diamond1");
  ASSERT_NE(diamond, nullptr);
  car()->transform().setPosition(diamond->transform().position());
  frames(10);
  ASSERT_EQ(haptics.pulses().size(), 1u);
  EXPECT_FLOAT_EQ(haptics.pulses()[0].strength, 0.35f);
  GameObject* plus = object("PlusOne");
  ASSERT_NE(plus, nullptr);
  EXPECT_EQ(plus->getComponent<TextMesh>()->text(), "+1");
  EXPECT_LT(plus->transform().localPosition().y, 2.5f);
  frames(70);
  EXPECT_GT(plus->transform().localPosition().y, 3.0f) << "it rises";
  EXPECT_LT(plus->getComponent<TextMesh>()->alpha(), 0.05f) << "and fades";

  GameManager::mstatic_gameManager->LevelWinPage();
  frames(2);
  ASSERT_EQ(haptics.pulses().size(), 2u);
  EXPECT_FLOAT_EQ(haptics.pulses()[1].seconds, 0.25f);

  AudioListener::setVolume(0);
  StaticVariables::restoreStartValues();
  ASSERT_TRUE(drive("Traffic"));
  GameManager::mstatic_gameManager->levelFail();
  frames(2);
  EXPECT_TRUE(shown("FailPage"));
  EXPECT_EQ(haptics.pulses().size(), 2u) << "sound off, nothing felt";
}

TEST_F(HeardGame, TheHudShowsTheSpeedInKilometresAnHour) {
  ASSERT_TRUE(drive("Traffic"));
  auto* text = object("SpeedText")->getComponent<ScreenText>();
  EXPECT_EQ(text->text(), "0 km/h");
  VirtualInput::setAxis("Vertical", 1);
  frames(150);
  frames(1);
  const int kmh = static_cast<int>(std::lround(car()->currentSpeed() * 3.6f));
  EXPECT_GT(kmh, 20);
  EXPECT_EQ(text->text(), std::to_string(kmh) + " km/h");
}

}  // namespace
}  // namespace rl::test
