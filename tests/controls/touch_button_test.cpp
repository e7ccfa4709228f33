// The touch buttons: axis response and return of a pair, the kinds chosen by
// object name, the pedal pictures with the brake lights, and letting go.
#include "controls/axis_touch_button.h"
#include "engine/gui/picture_catalogue.h"
#include "platform/virtual_input.h"
#include "support/controls_fixture.h"
#include "world/brake_lights.h"

namespace rl::test {
namespace {

// Plays fingers on touch buttons and reads back the virtual axis they share, their pictures and
// the brake lights. button() builds each button from a pixel rectangle, an axis name and the value
// it pushes towards; a test then moves its fingers, runs frames and checks the result. A frame
// lasts 1/60 s, so at the default speed of 3 a press moves the axis by 0.05 a frame and a return
// by 0.025, and the expected axis values follow from these two steps. Buttons with the same axis
// name find each other as a pair, so the order in which they are made and enabled matters.
class TouchButtons : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    for (const char* p : {"accUp", "accDown", "brakeUp", "brakeDown"})
      world.service<PictureCatalogue>()->add(p, 64, 64);
  }
  // A button covering the given pixels (bottom left origin).
  AxisTouchButton* button(const std::string& name, Rect pixels, const std::string& axisName, float value) {
    GameObject* go = world.createObject(name);
    go->transform().setLocalScale(Vec3(0));  // placed by its pixel inset alone
    // The object stays inactive until its fields are filled: a button looks for its pair as soon
    // as it is enabled, before a frame runs, so the axis name has to be there first.
    go->setActive(false);
    go->addComponent<ScreenTexture>()->setPixelInset(pixels);
    auto* b = go->addComponent<AxisTouchButton>();
    b->axisName = axisName;
    b->axisValue = value;
    b->mgui_accUp = Texture::named("accUp");
    b->mgui_accDown = Texture::named("accDown");
    b->mgui_brakeUp = Texture::named("brakeUp");
    b->mgui_brakeDown = Texture::named("brakeDown");
    go->setActive(true);
    return b;
  }
  // Compares by name, so a test sees which picture shows without holding the texture itself.
  static std::string picture(const AxisTouchButton* b) {
    return b->getComponent<ScreenTexture>()->texture().name();
  }
  static float axis(const char* name) { return VirtualInput::getAxis(name); }
};

TEST_F(TouchButtons, APressedButtonLeadsItsAxisAndAReleasedPairSpringsBackAtHalfSpeed) {
  button("Left", {0, 0, 100, 100}, "Horizontal", -1);
  AxisTouchButton* right = button("Right", {200, 0, 100, 100}, "Horizontal", 1);
  touchDown(1, {250, 50});
  // Ten frames of 0.05 give 0.5, half of the way to the button's value of 1.
  frames(10);
  EXPECT_NEAR(axis("Horizontal"), 0.5f, 1e-5);
  frames(10);  // 1/3 s from 0 to 1 at the default speed of 3
  EXPECT_FLOAT_EQ(axis("Horizontal"), 1);
  EXPECT_TRUE(right->pressedThisFrame);
  touchUp(1, {250, 50});
  // The return already starts in the frame that sees the finger lift: 20 steps of 0.025 take the
  // axis from 1 to exactly 0.5.
  frames(20);
  EXPECT_NEAR(axis("Horizontal"), 0.5f, 1e-4);
  frames(20);  // 2/3 s back to the middle
  EXPECT_NEAR(axis("Horizontal"), 0, 1e-5);
}

TEST_F(TouchButtons, OnlyRestingFingersPressAndEachOneCounts) {
  // The only button on its axis, so nothing pulls the axis back and the value at the end is purely
  // the sum of the presses.
  AxisTouchButton* lone = button("Lone", {0, 0, 100, 100}, "Vertical", 1);
  touchDown(1, {900, 700});
  frame();
  touchMove(1, {50, 50});  // slides in: moving fingers do not press
  frame();
  EXPECT_EQ(axis("Vertical"), 0);
  EXPECT_FALSE(lone->pressedThisFrame);
  touchDown(2, {60, 60});
  frame();  // finger 1 rests now, finger 2 came down: two presses
  EXPECT_NEAR(axis("Vertical"), 0.1f, 1e-5);
  touchUp(1, {50, 50});
  touchUp(2, {60, 60});
  // Thirty frames of returning at 0.025 would have brought 0.1 back to 0 long before the end.
  frames(30);
  EXPECT_NEAR(axis("Vertical"), 0.1f, 1e-5) << "a button without a pair never returns";
}

TEST_F(TouchButtons, PedalsOnOneAxisBothPushAndNeitherReturns) {
  AxisTouchButton* acc = button("CarAccelerator", {0, 0, 100, 100}, "Vertical", 1);
  button("CarBrakePedal", {200, 0, 100, 100}, "Vertical", -1);
  // Twice the default speed keeps the pedals from cancelling out: at equal speeds +0.05 and -0.05
  // would leave 0, which looks the same as no press at all.
  acc->responseSpeed = 6;
  // A brake pedal ends its step early when the world has no brake lights, so they are made here to
  // let it run in full.
  make<BrakeLights>("Lights");
  touchDown(1, {50, 50});
  touchDown(2, {250, 50});
  frame();  // +0.1 by the accelerator, then -0.05 by the brake
  EXPECT_NEAR(axis("Vertical"), 0.05f, 1e-5);
  frame();
  EXPECT_NEAR(axis("Vertical"), 0.10f, 1e-5);
}

// The driving HUD puts both pedals and the hand brake on "Vertical": each
// then pairs with another one, and a third that is not pressed must not pull
// a pressed pedal back in its own frame.
TEST_F(TouchButtons, APressedPedalHoldsItsAxisWhenThreeButtonsShareIt) {
  button("CarAccelerator", {0, 0, 100, 100}, "Vertical", 1);
  button("CarBrakePedal", {200, 0, 100, 100}, "Vertical", -1);
  button("Btn_Break", {400, 0, 100, 100}, "Vertical", -1);
  make<BrakeLights>("Lights");
  touchDown(1, {50, 50});
  // Twenty frames reach 1; the other ten show that the axis stops there and is not pulled back by
  // the two buttons at rest.
  frames(30);
  EXPECT_FLOAT_EQ(axis("Vertical"), 1) << "full throttle";
  touchUp(1, {50, 50});
  frame();
  touchDown(2, {250, 50});
  // From just under 1 down to -1 at 0.05 a frame takes about 40 frames, so 60 leave room to spare.
  frames(60);
  EXPECT_FLOAT_EQ(axis("Vertical"), -1) << "full brake";
  touchUp(2, {250, 50});
  // Twenty steps of 0.025 lead from -1 to -0.5. If each of the three buttons pulled the axis back
  // on its own, it would get there sooner.
  frames(20);
  EXPECT_NEAR(axis("Vertical"), -0.5f, 1e-4) << "released: back to the middle once per frame at half speed";
  frames(20);
  EXPECT_NEAR(axis("Vertical"), 0, 1e-5);
}

TEST_F(TouchButtons, KindsComeFromTheObjectName) {
  struct Case {
    const char* name;
    int presetKind, kind;
  };
  const Case cases[] = {
      {"CarAccelerator", 0, 1}, {"CarBrakePedal", 0, 2}, {"Btn_Break", 0, 3}, {"BtnLeft", 0, 0}, {"BtnRight", 2, 2},
  };
  for (const Case& c : cases) {
    GameObject* go = world.createObject(c.name);
    go->setActive(false);
    go->addComponent<ScreenTexture>();
    auto* b = go->addComponent<AxisTouchButton>();
    b->axisName = c.name;
    // Set while the object is inactive, so that enabling it finds the preset. BtnRight keeps its
    // 2, which shows that a name without a kind of its own leaves the field alone.
    b->mi_accel = c.presetKind;
    go->setActive(true);
    EXPECT_EQ(b->mi_accel, c.kind) << c.name;
  }
}

TEST_F(TouchButtons, PedalPicturesAndBrakeLightsFollowTheFinger) {
  AxisTouchButton* acc = button("CarAccelerator", {0, 0, 100, 100}, "Vertical", 1);
  AxisTouchButton* brake = button("CarBrakePedal", {200, 0, 100, 100}, "Vertical", -1);
  // Both pedals start with the released picture, so the change to the pressed one can be seen.
  acc->getComponent<ScreenTexture>()->setTexture(Texture::named("accUp"));
  brake->getComponent<ScreenTexture>()->setTexture(Texture::named("brakeUp"));
  BrakeLights* lights = make<BrakeLights>("Lights");
  frame();

  touchDown(1, {50, 50});
  touchDown(2, {250, 50});
  frame();
  EXPECT_EQ(picture(acc), "accDown");
  EXPECT_EQ(picture(brake), "brakeDown");
  EXPECT_TRUE(lights->mb_brakeApplied);
  touchUp(1, {50, 50});
  touchUp(2, {250, 50});
  frame();
  EXPECT_EQ(picture(acc), "accUp");
  EXPECT_EQ(picture(brake), "brakeUp");
  EXPECT_TRUE(lights->mb_noBrake);

  // A release over the released picture does not touch the lights.
  touchDown(4, {250, 50});
  frame();
  ASSERT_TRUE(lights->mb_brakeApplied);
  // Puts the released picture back by hand while the finger is still down, so the release finds
  // nothing to change.
  brake->getComponent<ScreenTexture>()->setTexture(Texture::named("brakeUp"));
  touchUp(4, {250, 50});
  frame();
  EXPECT_TRUE(lights->mb_brakeApplied) << "brakeUp already showing: no NoBrake";
}

TEST_F(TouchButtons, WithoutBrakeLightsTheBrakePedalStopsAfterMovingItsAxis) {
  AxisTouchButton* brake = button("CarBrakePedal", {200, 0, 100, 100}, "Vertical", -1);
  brake->getComponent<ScreenTexture>()->setTexture(Texture::named("brakeUp"));
  touchDown(1, {250, 50});
  frame();
  EXPECT_NEAR(axis("Vertical"), -0.05f, 1e-5);
  EXPECT_EQ(picture(brake), "brakeUp") << "the step ended at the brake lights";
  // The press never got as far as the picture, so the pressed one is set by hand; otherwise the
  // check after the release would hold without the button doing anything.
  brake->getComponent<ScreenTexture>()->setTexture(Texture::named("brakeDown"));
  touchUp(1, {250, 50});
  frame();
  EXPECT_EQ(picture(brake), "brakeUp");
}

TEST_F(TouchButtons, AFingerThatSlidesOffAndLiftsOutsideStillLetsGo) {
  AxisTouchButton* brake = button("CarBrakePedal", {200, 0, 100, 100}, "Vertical", -1);
  BrakeLights* lights = make<BrakeLights>("Lights");
  touchDown(1, {250, 50});
  frames(2);
  ASSERT_EQ(picture(brake), "brakeDown");
  ASSERT_TRUE(lights->mb_brakeApplied);
  // Height 400 is far above the button, which covers 0 to 100, so neither the slide nor the lift
  // happens over it.
  touchMove(1, {250, 400});
  frame();
  touchUp(1, {250, 400});
  frame();
  EXPECT_EQ(picture(brake), "brakeUp");
  EXPECT_TRUE(lights->mb_noBrake);
  EXPECT_FALSE(lights->mb_brakeApplied);
}

// Disabling a button frees the name of its axis, also while its pair stays
// enabled: the pair keeps driving the axis object it holds, which no reader
// sees any more, and a button enabled later registers the name afresh.
TEST_F(TouchButtons, DisablingOneButtonOfAPairRemovesTheirAxis) {
  AxisTouchButton* left = button("Left", {0, 0, 100, 100}, "Horizontal", -1);
  AxisTouchButton* right = button("Right", {200, 0, 100, 100}, "Horizontal", 1);
  EXPECT_EQ(right->pairedWith.get(), left);
  EXPECT_FALSE(left->pairedWith) << "its pair was not there yet";
  frame();
  EXPECT_EQ(left->pairedWith.get(), right) << "found again in the press step";
  EXPECT_EQ(right->pairedWith.get(), left);
  VirtualAxis* shared = right->axis.get();
  left->setEnabled(false);
  EXPECT_FALSE(VirtualInput::axisExists("Horizontal"));
  touchDown(1, {250, 50});
  frames(20);
  EXPECT_EQ(right->axis.get(), shared) << "the pair keeps the removed axis";
  EXPECT_FLOAT_EQ(shared->value(), 1);
  EXPECT_EQ(axis("Horizontal"), 0) << "the reader no longer sees it";
  touchUp(1, {250, 50});
  left->setEnabled(true);
  EXPECT_TRUE(VirtualInput::axisExists("Horizontal"));
  EXPECT_NE(VirtualInput::axis("Horizontal").get(), shared) << "registered afresh";
  right->setEnabled(false);
  EXPECT_TRUE(VirtualInput::axisExists("Horizontal")) << "the name is another axis now; it stays";
  left->setEnabled(false);
  EXPECT_FALSE(VirtualInput::axisExists("Horizontal"));
}

}  // namespace
}  // namespace rl::test
