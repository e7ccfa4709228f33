// The two sound switches: the screen-texture button with its run-wide flag,
// and the stored switch of the button-based screens.
#include <optional>

#include "frontend/sound_control.h"
#include "frontend/sound_on_off_canvas.h"

#include "backends/headless/frame_input_queue.h"
#include "platform/audio.h"
#include "platform/gui.h"
#include "uianim/ui_test_support.h"

namespace rl::test {
namespace {

class SoundSwitchTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The flag is static and outlives a scene, so a test that left it off would change the start
    // of the next one.
    SoundControl::Sound = true;
    picture("on", 64, 64);
    picture("off", 64, 64);
  }
  // Sound buttons 100 px square centred at the given fractions of the screen.
  std::string button(int id, const char* name, float x, float y) {
    // The inset starts at -50 so that the square is centred on its position, and the zero scale
    // leaves the size to the inset. On the 1280x800 screen, fractions of 0.5 give a centre of
    // (640, 400) and 0.1 give (128, 80), the points tapped below. Each button names itself as its
    // Btn_Sound.
    return R"({"id":)" + std::to_string(id) + R"(,"name":")" + name + R"(","position":[)" + std::to_string(x) + "," +
           std::to_string(y) + R"(,1],"scale":[0,0,1],"components":[{"type":"ScreenTexture","fields":{"pixelInset":[-50,-50,100,100]}},
             {"type":"SoundControl","fields":{"Btn_Sound":{"ref":)" + std::to_string(id) +
           R"(},"Sound_On_Texture":"on","Sound_Off_Texture":"off"}}]})";
  }
  std::string shownPicture(const char* name) { return get<ScreenTexture>(name).texture().name(); }
  void release(Vec2 at) {
    // Press and release go into two successive frames, counted from the next one, and both frames
    // are run here, so the result can be checked on return.
    const uint64_t next = Time::frameCount() + 1;
    script->pointerDown(next, at);
    script->pointerUp(next + 1, at);
    frames(2);
  }
  // Set by the tests that send taps; release() uses it unchecked, so it must be set before the
  // first call.
  FrameInputQueue* script = nullptr;
};

TEST_F(SoundSwitchTest, ScreenButtonTogglesOnReleasesOverItsOwnVisibleButton) {
  script = &useFrameInputQueue(world);
  ASSERT_EQ(load(button(1, "A", 0.5f, 0.5f) + "," + button(2, "B", 0.1f, 0.1f)), "");
  frames(1);
  EXPECT_EQ(shownPicture("A"), "on");

  // A covers x 590 to 690 and y 350 to 450, B covers x 78 to 178 and y 30 to 130; this point lies
  // outside both.
  release({900, 100});  // over neither
  EXPECT_TRUE(SoundControl::Sound);
  EXPECT_FALSE(logged("Sound Off"));

  release({640, 400});  // over A only
  EXPECT_FALSE(SoundControl::Sound);
  EXPECT_EQ(AudioListener::volume(), 0);
  EXPECT_TRUE(logged("Sound Off"));
  EXPECT_EQ(shownPicture("A"), "off");
  EXPECT_EQ(shownPicture("B"), "off") << "every button shows the one flag";

  world.find("A")->setActive(false);
  // B is still active, but the point is not over it, so nobody may flip the flag.
  release({640, 400});  // over A while it is hidden
  EXPECT_FALSE(SoundControl::Sound);

  // B turns on again what A turned off: both work on the same flag.
  release({128, 80});  // over B
  EXPECT_TRUE(SoundControl::Sound);
  EXPECT_EQ(AudioListener::volume(), 1);
  EXPECT_TRUE(logged("Sound On"));
}

// The switch tests the button it is given, which may sit on another object:
// while that object is hidden, a release over it changes nothing.
TEST_F(SoundSwitchTest, AHiddenButtonOnAnotherObjectTakesNoRelease) {
  script = &useFrameInputQueue(world);
  ASSERT_EQ(load(R"({"id":1,"name":"Icon","position":[0.1,0.1,1],"scale":[0,0,1],"components":[
                      {"type":"ScreenTexture","fields":{"pixelInset":[-20,-20,40,40]}},
                      {"type":"SoundControl","fields":{"Btn_Sound":{"ref":2},"Sound_On_Texture":"on","Sound_Off_Texture":"off"}}]},
                    {"id":2,"name":"Hotspot","position":[0.5,0.5,1],"scale":[0,0,1],"components":[
                      {"type":"ScreenTexture","fields":{"pixelInset":[-50,-50,100,100]}}]})"),
            "");
  frames(1);
  // Looked up while still active, since find does not return inactive objects; the pointer is kept
  // to show it again later.
  GameObject* hotspot = world.find("Hotspot");
  hotspot->setActive(false);
  release({640, 400});
  EXPECT_TRUE(SoundControl::Sound) << "the button's object is hidden";
  hotspot->setActive(true);
  // The icon sits at (128, 80), far from this point, so it is the hotspot's area that counts while
  // the icon's own picture changes.
  release({640, 400});
  EXPECT_FALSE(SoundControl::Sound);
  EXPECT_EQ(shownPicture("Icon"), "off");
}

TEST_F(SoundSwitchTest, ScreenButtonShowsOnAtLaunchWithoutTouchingTheVolume) {
  // The flag is on, so applying it at launch would raise the volume to 1; a volume still at 0
  // shows that launch only picks the picture.
  AudioListener::setVolume(0);
  ASSERT_EQ(load(button(1, "A", 0.5f, 0.5f)), "");
  frames(1);
  EXPECT_EQ(shownPicture("A"), "on");
  EXPECT_EQ(AudioListener::volume(), 0);
}

// The two marks are bare objects without a picture: the switch shows its state by which of them is
// active.
constexpr const char* kCanvas = R"(
  {"id":1,"name":"Switch","components":[{"type":"SoundOnOffCanvas","fields":{"onTexture":{"ref":2},"OffTexture":{"ref":3}}}]},
  {"id":2,"name":"OnMark"},{"id":3,"name":"OffMark"})";

TEST_F(SoundSwitchTest, StoredSwitchIsForcedOnOnceThenRestored) {
  struct Row {
    const char* name;
    const char* sound;  // nullptr: no key
    std::optional<int> check;  // "OneTimeSoundCheck", when stored
    bool on;
    // Whether loading overrides the stored switch: it then sets "Sound" to "On", records the check
    // as 1 and logs "SoundOn".
    bool forced;
  };
  // Any stored check but 0 counts as done, not only the 1 written here.
  const Row rows[] = {
      {"first launch", nullptr, std::nullopt, true, true},
      {"stored on", "On", 1, true, false},
      {"stored off", "Off", 1, false, false},
      {"letter case differs", "ON", 1, false, false},
      {"check deleted forces on", "Off", std::nullopt, true, true},
      {"check stored as 0 forces on", "Off", 0, true, true},
      {"check of 2 counts as done", "Off", 2, false, false},
      {"negative check counts as done", "Off", -1, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Prefs::deleteKey("Sound");
    Prefs::deleteKey("OneTimeSoundCheck");
    if (r.sound) Prefs::setString("Sound", r.sound);
    if (r.check) Prefs::setInt("OneTimeSoundCheck", *r.check);
    // Half volume is neither outcome, so both on and off must be set actively to pass.
    AudioListener::setVolume(0.5f);
    // The rows share one log, and a "SoundOn" left by an earlier row would count for this one.
    world.log().clear();
    ASSERT_EQ(load(kCanvas), "");
    EXPECT_EQ(AudioListener::volume(), r.on ? 1 : 0);
    // An inactive mark is not found, so a null result stands for a hidden one.
    EXPECT_EQ(world.find("OnMark") != nullptr, r.on);
    EXPECT_EQ(world.find("OffMark") != nullptr, !r.on);
    EXPECT_EQ(logged("SoundOn"), r.forced);
    // The stored check is read only for rows that are not forced. Such a row must therefore give
    // both a check and a sound, or this line and the next would read an empty value.
    EXPECT_EQ(Prefs::getInt("OneTimeSoundCheck"), r.forced ? 1 : *r.check) << "a done check is left as it is";
    EXPECT_EQ(Prefs::getString("Sound"), r.forced ? "On" : r.sound);
  }
}

TEST_F(SoundSwitchTest, SwitchSoundAndMusiconFlipTheStoredSwitch) {
  ASSERT_EQ(load(kCanvas), "");
  auto& sw = get<SoundOnOffCanvas>("Switch");
  // The switch comes up on after loading, so the first call turns it off and Musicon then turns it
  // on again; store, volume and marks must change together each time.
  sw.SwitchSound();
  EXPECT_EQ(Prefs::getString("Sound"), "Off");
  EXPECT_EQ(AudioListener::volume(), 0);
  EXPECT_TRUE(logged("Off"));
  EXPECT_NE(world.find("OffMark"), nullptr);
  EXPECT_EQ(world.find("OnMark"), nullptr);
  sw.Musicon();
  EXPECT_EQ(Prefs::getString("Sound"), "On");
  EXPECT_EQ(AudioListener::volume(), 1);
  EXPECT_TRUE(logged("On"));
  EXPECT_EQ(world.find("OffMark"), nullptr);
  EXPECT_NE(world.find("OnMark"), nullptr);
}

}  // namespace
}  // namespace rl::test
