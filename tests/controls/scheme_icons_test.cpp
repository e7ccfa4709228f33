// The scheme icons: which one is lit for each combination of scheme flags,
// at once and also while paused; the row as the HUD has it, whose lit icon
// is the scheme that steers; and the multi-touch switch.
#include "controls/control_enabled.h"
#include "controls/controls_in_game_change.h"
#include "controls/scheme_in_force.h"
#include "platform/tween.h"
#include "support/controls_fixture.h"

namespace rl::test {
namespace {

class SchemeIcons : public ControlsTest {
 protected:
  // 0.9 is neither the lit value 0.5 nor the dimmed 0.3, so an icon that was never touched can be
  // told apart.
  ScreenTexture* icon(const std::string& name) {
    auto* t = make<ScreenTexture>(name);
    t->setAlpha(0.9f);
    return t;
  }
  // A disabled ControlEnabled with its three icons; enabling runs the icon step.
  ControlEnabled* hud() {
    GameObject* go = world.createObject("Hud");
    auto* c = go->addComponent<ControlEnabled>();
    // Switched off before the icons are filled in, so that the test's setEnabled(true) is a real
    // change and finds all three in place.
    c->setEnabled(false);
    c->mgui_btnTurn = btn;
    c->mgui_steer = steer;
    c->mgui_tilt = tilt;
    return c;
  }
  // These initialisers run while the fixture is being constructed, before SetUp; they can use the
  // world because the base class is built first.
  ScreenTexture* btn = icon("BtnIcon");
  ScreenTexture* steer = icon("SteerIcon");
  ScreenTexture* tilt = icon("TiltIcon");
};

TEST_F(SchemeIcons, TheFirstFlagOfButtonsWheelTiltIsLitAtOnceEvenWhilePaused) {
  struct Case {
    bool buttons, wheel, tilt;
    float btnAlpha, steerAlpha, tiltAlpha;
  };
  const Case cases[] = {
      {true, false, false, 0.5f, 0.3f, 0.3f},
      {false, true, false, 0.3f, 0.5f, 0.3f},
      {false, false, true, 0.3f, 0.3f, 0.5f},
      {true, true, false, 0.5f, 0.3f, 0.3f},  // after a stunt level
      {false, true, true, 0.3f, 0.5f, 0.3f},
      {false, false, false, 0.9f, 0.9f, 0.9f},  // no scheme: left as they are
  };
  // With time stopped and no frame between enabling and the checks, the alphas can only have been
  // set inside setEnabled itself.
  Time::setTimeScale(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags " << c.buttons << c.wheel << c.tilt);
    // The icons are shared by all rows, so they are reset each time; the last row expects 0.9 and
    // would otherwise see the values of the row before.
    for (ScreenTexture* t : {btn, steer, tilt}) t->setAlpha(0.9f);
    StaticVariables::sv_btnController = c.buttons;
    StaticVariables::sv_steeringControl = c.wheel;
    StaticVariables::sv_tiltControl = c.tilt;
    ControlEnabled* icons = hud();
    icons->setEnabled(true);
    EXPECT_FLOAT_EQ(btn->alpha(), c.btnAlpha);
    EXPECT_FLOAT_EQ(steer->alpha(), c.steerAlpha);
    EXPECT_FLOAT_EQ(tilt->alpha(), c.tiltAlpha);
    // The registered instance has to be gone before the next row makes its own, and the frame lets
    // the destruction finish.
    world.destroy(&icons->gameObject());
    frame();
  }
}

// Enabled while paused, in the middle of a slower fade of its icons: the
// scheme's alphas hold at once, through the pause and after it.
TEST_F(SchemeIcons, IconsTakeTheirAlphaAtOnceWhilePausedOverARunningFade) {
  StaticVariables::sv_steeringControl = true;
  ControlEnabled* icons = hud();
  for (ScreenTexture* t : {btn, steer, tilt}) Tween::fadeTo(t->gameObject(), 1, {.time = 2});
  frames(30);  // the fade half way
  Time::setTimeScale(0);
  frames(3);
  icons->setEnabled(true);
  EXPECT_FLOAT_EQ(steer->alpha(), 0.5f);
  frames(30);
  EXPECT_FLOAT_EQ(steer->alpha(), 0.5f);
  EXPECT_FLOAT_EQ(btn->alpha(), 0.3f);
  Time::setTimeScale(1);
  frames(180);
  EXPECT_FLOAT_EQ(steer->alpha(), 0.5f) << "the earlier fade does not come back";
  EXPECT_FLOAT_EQ(btn->alpha(), 0.3f);
  EXPECT_FLOAT_EQ(tilt->alpha(), 0.3f);
}

TEST_F(SchemeIcons, IconsChangeOnlyWhenEnabledAndTheFirstLiveOneIsRegistered) {
  StaticVariables::sv_btnController = true;
  ControlEnabled* first = hud();
  first->setEnabled(true);
  EXPECT_EQ(ControlEnabled::mstatic_controls.get(), first);
  StaticVariables::sv_btnController = false;
  StaticVariables::sv_steeringControl = true;
  frames(3);
  EXPECT_FLOAT_EQ(btn->alpha(), 0.5f) << "a flag change alone does not relight";

  ControlEnabled* second = hud();
  second->setEnabled(true);
  EXPECT_EQ(ControlEnabled::mstatic_controls.get(), first);
  EXPECT_FLOAT_EQ(steer->alpha(), 0.5f) << "every enabling runs the icon step";
  second->setEnabled(false);
  first->setEnabled(false);
  EXPECT_EQ(ControlEnabled::mstatic_controls.get(), first) << "never unregistered, also when disabled";
  second->setEnabled(true);
  EXPECT_EQ(ControlEnabled::mstatic_controls.get(), first);
  world.destroy(&first->gameObject());
  frame();
  EXPECT_FALSE(ControlEnabled::mstatic_controls);
  second->setEnabled(false);
  second->setEnabled(true);
  EXPECT_EQ(ControlEnabled::mstatic_controls.get(), second);
}

TEST_F(SchemeIcons, AMissingIconIsReportedAndTheOthersStillChange) {
  StaticVariables::sv_steeringControl = true;
  ControlEnabled* icons = hud();
  // Only the dimmed icon is missing; the lit one and the other dimmed one must still get their
  // values.
  icons->mgui_tilt = nullptr;
  icons->setEnabled(true);
  EXPECT_TRUE(logged("[error] ControlEnabled on 'Hud': mgui_tilt is not set"));
  EXPECT_FLOAT_EQ(steer->alpha(), 0.5f);
  EXPECT_FLOAT_EQ(btn->alpha(), 0.3f);
}

// ControlEnabled ranks buttons first; SchemeInForce after it on the row
// lights the scheme the input reader drives with, and names it.
TEST_F(SchemeIcons, TheRowLightsAndNamesTheSchemeThatSteersWheelIncluded) {
  struct Case {
    bool buttons, wheel, tilt;
    float btnAlpha, steerAlpha, tiltAlpha;
    const char* name;
  };
  const Case cases[] = {
      {true, false, false, 0.5f, 0.3f, 0.3f, "BUTTONS"},
      {true, true, false, 0.3f, 0.5f, 0.3f, "WHEEL"},  // after a stunt level: the wheel steers
      {false, true, false, 0.3f, 0.5f, 0.3f, "WHEEL"},
      {true, true, true, 0.3f, 0.3f, 0.5f, "TILT"},
      {false, false, false, 0.9f, 0.9f, 0.9f, ""},
  };
  Time::setTimeScale(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (ScreenTexture* t : {btn, steer, tilt}) t->setAlpha(0.9f);
    StaticVariables::sv_btnController = c.buttons;
    StaticVariables::sv_steeringControl = c.wheel;
    StaticVariables::sv_tiltControl = c.tilt;
    ControlEnabled* icons = hud();
    auto* inForce = icons->gameObject().addComponent<SchemeInForce>();
    inForce->setEnabled(false);
    inForce->mgui_btnTurn = btn;
    inForce->mgui_steer = steer;
    inForce->mgui_tilt = tilt;
    inForce->mtext_scheme = make<ScreenText>("SchemeName");
    icons->setEnabled(true);
    inForce->setEnabled(true);
    frame();
    EXPECT_FLOAT_EQ(btn->alpha(), c.btnAlpha);
    EXPECT_FLOAT_EQ(steer->alpha(), c.steerAlpha);
    EXPECT_FLOAT_EQ(tilt->alpha(), c.tiltAlpha);
    EXPECT_EQ(inForce->mtext_scheme->text(), c.name);
    world.destroy(&icons->gameObject());
    world.destroy(&inForce->mtext_scheme->gameObject());
    frame();
  }
}

TEST_F(SchemeIcons, InGameChangeSwitchesMultiTouchOnAtItsFirstFrame) {
  // Turned off first so that the change is visible: creating the component leaves it off, and the
  // first frame turns it on.
  input().setMultiTouchEnabled(false);
  make<ControlsInGameChange>("Controls");
  EXPECT_FALSE(Input::multiTouchEnabled());
  frame();
  EXPECT_TRUE(Input::multiTouchEnabled());
}

}  // namespace
}  // namespace rl::test
