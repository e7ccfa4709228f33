// The credits panel: the timed cross-fade with the settings panel, the
// early removal, and the flag that guards the about button.
#include "frontend/credits.h"

#include "engine/gui/gui_service.h"
#include "platform/gui.h"
#include "uianim/ui_test_support.h"

namespace rl::test {
namespace {

class CreditsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_EQ(load(R"(
      {"id":1,"name":"About","components":[{"type":"Credits","fields":{"mg_settings":{"ref":2},"mg_about":{"ref":3}}}]},
      {"id":2,"name":"SettingsPanel","components":[{"type":"ScreenTexture","fields":{"color":[0.5,0.5,0.5,0.5]}}]},
      {"id":3,"name":"AboutPanel","components":[{"type":"ScreenTexture","fields":{"color":[0.5,0.5,0.5,0]}}]})"),
              "");
    credits = &get<Credits>("About");
    settings = world.find("SettingsPanel");
    about = world.find("AboutPanel");
    frames(1, kStep);
  }
  float alphaOf(GameObject* panel) { return panel->getComponent<ScreenTexture>()->alpha(); }
  // Runs until `seconds` after the show started.
  void until(float seconds) {
    while (Time::time() - m_shownAt < seconds - 1e-4f) frames(1, kStep);
  }
  void show() {
    credits->ShowCredits();
    m_shownAt = Time::time();
  }
  static constexpr float kStep = 0.25f;
  Credits* credits = nullptr;
  GameObject* settings = nullptr;
  GameObject* about = nullptr;

 private:
  float m_shownAt = 0;
};

TEST_F(CreditsTest, ShowSwapsThePanelsAndSwapsThemBackAfterFiveSeconds) {
  EXPECT_EQ(Credits::mscript_abt.get(), credits);
  show();
  EXPECT_TRUE(StaticVariables::sv_aboutPressed);
  EXPECT_EQ(tweensOn(*settings), Lines{"fadeTo alpha=0 time=0.5 delay=0"});
  EXPECT_EQ(tweensOn(*about), Lines{"fadeTo alpha=0.5 time=1 delay=0.25"});
  until(0.5f);
  EXPECT_EQ(alphaOf(settings), 0);
  until(1.25f);
  EXPECT_EQ(alphaOf(about), 0.5f);
  until(6);
  EXPECT_TRUE(StaticVariables::sv_aboutPressed);
  EXPECT_TRUE(tweensOn(*settings).empty());
  until(6.25f);
  EXPECT_FALSE(StaticVariables::sv_aboutPressed) << "the button works again from here";
  EXPECT_EQ(tweensOn(*settings), Lines{"fadeTo alpha=0.5 time=1 delay=0.5"});
  EXPECT_EQ(tweensOn(*about), Lines{"fadeTo alpha=0 time=0.5 delay=0"});
  until(6.75f);
  EXPECT_EQ(alphaOf(about), 0);
  until(7.75f);
  EXPECT_EQ(alphaOf(settings), 0.5f);
}

TEST_F(CreditsTest, RemoveTakesTheCreditsAwayAndCancelsTheAutomaticHide) {
  struct Row {
    const char* name;
    float removeAt;
  };
  // Before the fade-in has begun, while it runs, and while the credits show.
  for (const Row& r : {Row{"in the fade-in's delay", 0}, Row{"during the fade-in", 0.75f}, Row{"while showing", 3}}) {
    SCOPED_TRACE(r.name);
    Tween::stop(*settings);
    Tween::stop(*about);
    settings->getComponent<ScreenTexture>()->setAlpha(0.5f);
    about->getComponent<ScreenTexture>()->setAlpha(0);
    show();
    until(r.removeAt);
    credits->RemoveCredits();
    EXPECT_FALSE(StaticVariables::sv_aboutPressed);
    until(10);
    EXPECT_EQ(alphaOf(about), 0);
    EXPECT_EQ(alphaOf(settings), 0) << "the settings panel is not brought back";
  }
}

// About pressed again soon after an early removal: the hide the first show
// had pending must not cut the second one short.
TEST_F(CreditsTest, ShowAfterRemoveKeepsTheCreditsTheirFullTime) {
  show();
  until(3);
  credits->RemoveCredits();
  until(4);
  show();
  until(6);  // the first show's hide would have begun 6.25 s after it
  EXPECT_TRUE(StaticVariables::sv_aboutPressed);
  EXPECT_EQ(alphaOf(about), 0.5f);
  EXPECT_TRUE(tweensOn(*about).empty());
  until(6.25f);
  EXPECT_FALSE(StaticVariables::sv_aboutPressed);
  EXPECT_EQ(tweensOn(*about), Lines{"fadeTo alpha=0 time=0.5 delay=0"});
}

// A menu whose credits have no settings panel, or one with nothing on it
// that fades: the credits still come and go, and the swap back fades
// whatever the panel holds.
TEST_F(CreditsTest, ASettingsPanelThatIsMissingOrEmptyStillLetsTheCreditsComeAndGo) {
  struct Row {
    const char* name;
    const char* settingsField;
    Lines settingsBack;
  };
  for (const Row& r : {Row{"no panel", "", {}},
                       Row{"a panel with nothing that fades", R"("mg_settings":{"ref":2},)",
                           {"fadeTo alpha=0.5 time=1 delay=0.5"}}}) {
    SCOPED_TRACE(r.name);
    ASSERT_EQ(load(std::string(R"(
      {"id":1,"name":"About","components":[{"type":"Credits","fields":{)") + r.settingsField +
                   R"("mg_about":{"ref":3}}}]},
      {"id":2,"name":"SettingsPanel","children":[{"name":"Caption"}]},
      {"id":3,"name":"AboutPanel","components":[{"type":"ScreenTexture","fields":{"color":[0.5,0.5,0.5,0]}}]})"),
              "");
    frames(1, kStep);
    credits = &get<Credits>("About");
    settings = world.find("SettingsPanel");
    about = world.find("AboutPanel");
    show();
    until(2);
    EXPECT_EQ(alphaOf(about), 0.5f);
    until(6.25f);
    EXPECT_FALSE(StaticVariables::sv_aboutPressed);
    EXPECT_EQ(tweensOn(*settings), r.settingsBack);
    until(8);
    EXPECT_EQ(alphaOf(about), 0);
    show();
    until(2);
    EXPECT_TRUE(StaticVariables::sv_aboutPressed) << "the button works again";
  }
}

TEST_F(CreditsTest, ClearedFlagLetsTheAutomaticHideChangeNothing) {
  show();
  until(3);
  StaticVariables::sv_aboutPressed = false;
  until(6.5f);
  EXPECT_TRUE(tweensOn(*settings).empty());
  EXPECT_TRUE(tweensOn(*about).empty());
  EXPECT_EQ(alphaOf(about), 0.5f);
}

TEST_F(CreditsTest, PressDuringTheSwapBackShowsTheCreditsAgain) {
  show();
  until(6.5f);  // the settings panel's fade-back is still in its delay
  ASSERT_FALSE(StaticVariables::sv_aboutPressed);
  show();
  until(2);
  EXPECT_EQ(alphaOf(settings), 0);
  EXPECT_EQ(alphaOf(about), 0.5f);
}

// A settings panel as the menu builds it: a screen-texture back at its shown
// level with labels and lists on it. The show takes every one of them away,
// lists too, and the swap back returns each to its own look: the back to 0.5,
// the controls fully opaque.
TEST_F(CreditsTest, TheSettingsControlsLeaveWithThePanelAndComeBackOpaque) {
  ASSERT_EQ(load(R"(
      {"id":1,"name":"About","components":[{"type":"Credits","fields":{"mg_settings":{"ref":2},"mg_about":{"ref":3}}}]},
      {"id":2,"name":"Settings","children":[
        {"name":"Back","components":[{"type":"ScreenTexture","fields":{"color":[0.5,0.5,0.5,0.5]}}]},
        {"name":"Caption","components":[{"type":"Label","fields":{"text":"Quality"}}]},
        {"name":"Quality","components":[{"type":"Dropdown","fields":{"options":["Fast","Good"]}}]}]},
      {"id":3,"name":"AboutPanel","components":[{"type":"ScreenTexture","fields":{"color":[0.5,0.5,0.5,0]}}]})"),
            "");
  frames(1, kStep);
  credits = &get<Credits>("About");
  // The alpha of every draw of an object of the settings panel, in drawing order.
  auto drawnAlphas = [&] {
    std::vector<float> out;
    for (const GuiDraw& d : world.service<GuiService>()->drawList())
      if (d.objectPath.rfind("Settings/", 0) == 0) out.push_back(d.color.a);
    return out;
  };
  ASSERT_EQ(drawnAlphas().size(), 4u) << "the back, the caption, the list's box and its entry";
  show();
  until(2);
  for (float a : drawnAlphas()) EXPECT_EQ(a, 0) << "nothing of the settings shows over the credits";
  until(10);
  EXPECT_EQ(world.find("Back")->getComponent<ScreenTexture>()->alpha(), 0.5f);
  EXPECT_EQ(world.find("Caption")->getComponent<Label>()->alpha(), 1.0f);
  const std::vector<float> back = drawnAlphas();
  EXPECT_EQ(back, (std::vector<float>{0.5f, 1, 1, 1}));
}

TEST_F(CreditsTest, LeavingTheMenuMidShowFreesTheAboutButton) {
  show();
  until(2);
  world.find("About")->setActive(false);
  EXPECT_FALSE(StaticVariables::sv_aboutPressed);
  EXPECT_FALSE(Credits::mscript_abt);
}

}  // namespace
}  // namespace rl::test
