// One mouse click is one click: the desktop's input translator feeding the
// real GUI service, on the shipped start screen and settings panel.
#include <gtest/gtest.h>

#include "backends/desktop/sdl_input.h"
#include "platform/prefs.h"
#include "support/shipped_scenes.h"

namespace rl::test {
namespace {

class MouseClicks : public ShippedSceneTest {
 protected:
  void SetUp() override {
    ShippedSceneTest::SetUp();
    m_sdl.setSizes(1280, 800, 1280, 800);
  }
  // A left click at a screen point (pixels from the bottom left), pressed for a few frames.
  void click(Vec2 at) {
    send(SDL_MOUSEMOTION, at);
    send(SDL_MOUSEBUTTONDOWN, at);
    frames(3);
    send(SDL_MOUSEBUTTONUP, at);
    frames(3);
  }

 private:
  void send(Uint32 type, Vec2 at) {
    SDL_Event e{};
    e.type = type;
    const int x = static_cast<int>(at.x), y = static_cast<int>(800 - at.y);
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    std::vector<InputEvent> out;
    m_sdl.translate(e, out);
    for (const InputEvent& ev : out) input().push(ev);
  }
  SdlInputTranslator m_sdl;
};

TEST_F(MouseClicks, TheStartScreensButtonsAnswerOneClickOnce) {
  ASSERT_TRUE(open("Menu"));
  frames(150);  // the entrance has brought the buttons in
  ASSERT_EQ(Prefs::getString("Sound"), "On");
  click(middleOf<Button>("SwitchSound"));
  EXPECT_EQ(Prefs::getString("Sound"), "Off") << "one click switches the sound once";
  EXPECT_EQ(timesLogged("Off"), 1u);
  EXPECT_EQ(timesLogged("On"), 0u);
  click(middleOf<Button>("More"));
  EXPECT_EQ(timesLogged("More..."), 1u);
}

TEST_F(MouseClicks, ASwitchAndAListOfTheSettingsMoveOneStepPerClick) {
  ASSERT_TRUE(open("MainMenu"));
  frames(600);  // the opening sequence has brought the menu column in
  // The panel slides in when asked for; off the screen its rows would lie over other hidden buttons.
  click(middleOf<ScreenTexture>("Btn_Settings"));
  frames(60);
  Toggle& shaft = *object("Shaft")->getComponent<Toggle>();
  Dropdown& resolution = *object("Resolution")->getComponent<Dropdown>();
  ASSERT_TRUE(object("Shaft")->activeInHierarchy());
  const bool wasOn = shaft.isOn();
  click(middleOf<Toggle>("Shaft"));
  EXPECT_NE(shaft.isOn(), wasOn) << "one click flips the switch";
  EXPECT_EQ(Prefs::getInt("Shaft"), shaft.isOn() ? 3 : 0);
  const int entry = resolution.value();
  click(middleOf<Dropdown>("Resolution"));
  EXPECT_EQ(resolution.value(), entry + 1) << "one click moves the list one entry";
  EXPECT_EQ(world.activeSceneName(), "MainMenu") << "and nothing else";
}

}  // namespace
}  // namespace rl::test
