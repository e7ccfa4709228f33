// SDL events turned into the game's touches, pointer, keys and gamepad
// state, and the keyboard driving the virtual axes and holding the
// on-screen hand brake.
#include <gtest/gtest.h>

#include "backends/desktop/drive_controls.h"
#include "backends/desktop/sdl_input.h"
#include "engine/input/input_service.h"
#include "platform/gui.h"
#include "platform/virtual_input.h"
#include "support/controls_fixture.h"
#include "support/world_fixture.h"

namespace rl {
namespace {

using K = InputEvent::Kind;

// The zeroed event leaves button.which at 0, which is not SDL_TOUCH_MOUSEID, so it counts as
// coming from a real mouse. Positions are in window points from the top left.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event mouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}
// SDL gives finger positions as fractions of the window from 0 to 1, measured from the top left,
// not in points as for the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
SDL_Event key(Uint32 type, SDL_Keycode k, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = k;
  e.key.repeat = repeat;
  return e;
}

TEST(SdlInputTranslator, TheMouseIsOneFingerAndThePointerInPixelsFromTheBottom) {
  SdlInputTranslator t;
  t.setSizes(640, 400, 1280, 800);  // a high-density screen: two pixels a point
  std::vector<InputEvent> out;
  // No button is down yet, so this motion moves the pointer only. The one after the press moves
  // both pointer and finger, which is why five SDL events make six.
  t.translate(mouseMotion(10, 20), out);
  t.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100), out);
  t.translate(mouseMotion(110, 100), out);
  t.translate(mouseButton(SDL_MOUSEBUTTONUP, 110, 100), out);
  t.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), out);
  ASSERT_EQ(out.size(), 6u);
  EXPECT_EQ(out[0].kind, K::PointerMove);
  // Point (10, 20) is pixel (20, 40) from the top, and 800 - 40 = 760 from the bottom.
  EXPECT_EQ(out[0].position, Vec2(20, 760));
  EXPECT_EQ(out[1].kind, K::TouchDown) << "the left button is a finger and not also a pointer press";
  EXPECT_EQ(out[1].id, SdlInputTranslator::kMouseFinger);
  EXPECT_EQ(out[1].position, Vec2(200, 600));
  EXPECT_EQ(out[2].kind, K::PointerMove);
  EXPECT_EQ(out[3].kind, K::TouchMove);
  EXPECT_EQ(out[3].position, Vec2(220, 600));
  EXPECT_EQ(out[4].kind, K::TouchUp);
  EXPECT_EQ(out[5].kind, K::PointerDown) << "other buttons are pointer buttons only";
  // The game's number for the right button is 1, while SDL's own is 3.
  EXPECT_EQ(out[5].id, 1);
}

TEST(SdlInputTranslator, FingersGetSmallIdsThatAreReusedAndTouchMiceAreIgnored) {
  SdlInputTranslator t;
  t.setSizes(1000, 500, 1000, 500);
  std::vector<InputEvent> out;
  t.translate(finger(SDL_FINGERDOWN, 7001, 0.25f, 0.5f), out);
  t.translate(finger(SDL_FINGERDOWN, 9002, 0.5f, 0.0f), out);
  t.translate(finger(SDL_FINGERUP, 7001, 0.25f, 0.5f), out);
  // Finger 7001 has lifted and 9002 still holds id 2, so the new finger takes 1, the lowest free
  // id.
  t.translate(finger(SDL_FINGERDOWN, 1234, 1.0f, 1.0f), out);
  t.translate(finger(SDL_FINGERMOTION, 5555, 0.1f, 0.1f), out);  // never went down
  SDL_Event fake = mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1);
  // SDL can also report a touch as a mouse event marked with this id. Passing it on would count
  // one finger twice.
  fake.button.which = SDL_TOUCH_MOUSEID;
  t.translate(fake, out);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].id, 1);
  EXPECT_EQ(out[0].position, Vec2(250, 250));
  EXPECT_EQ(out[1].id, 2);
  EXPECT_EQ(out[1].position, Vec2(500, 500));
  EXPECT_EQ(out[2].kind, K::TouchUp);
  EXPECT_EQ(out[3].id, 1) << "a lifted finger's id is free again";
  // The bottom right corner: a fraction of 1 from the top is height 0 from the bottom.
  EXPECT_EQ(out[3].position, Vec2(1000, 0));
}

TEST(SdlInputTranslator, KeysAndGamepad) {
  struct Case {
    SDL_Keycode sdl;
    KeyCode game;
  };
  for (const Case& c : {Case{SDLK_ESCAPE, KeyCode::Escape}, Case{SDLK_AC_BACK, KeyCode::Escape},
                        Case{SDLK_SPACE, KeyCode::Space}, Case{SDLK_UP, KeyCode::UpArrow},
                        Case{SDLK_w, KeyCode::W}, Case{SDLK_d, KeyCode::D}, Case{SDLK_3, KeyCode::Alpha3},
                        Case{SDLK_F5, KeyCode::None}})
    EXPECT_EQ(keyFromSdl(c.sdl), c.game) << c.sdl;

  SdlInputTranslator t;
  std::vector<InputEvent> out;
  t.translate(key(SDL_KEYDOWN, SDLK_LEFT), out);
  t.translate(key(SDL_KEYDOWN, SDLK_LEFT, true), out);  // auto-repeat: no new press
  t.translate(key(SDL_KEYUP, SDLK_LEFT), out);
  t.translate(key(SDL_KEYDOWN, SDLK_F5), out);  // no name in the game: dropped
  SDL_Event back{};
  back.type = SDL_CONTROLLERBUTTONDOWN;
  back.cbutton.button = SDL_CONTROLLER_BUTTON_BACK;
  t.translate(back, out);
  // Five events in, three out: the repeat and F5 add nothing.
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].kind, K::KeyDown);
  EXPECT_EQ(out[0].key, KeyCode::LeftArrow);
  EXPECT_EQ(out[1].kind, K::KeyUp);
  EXPECT_EQ(out[2].key, KeyCode::Escape) << "the gamepad's back button is the back key";

  // Sticks, triggers and the hand brake button are read as state from gamepad(), not from the
  // event list.
  SDL_Event axis{};
  axis.type = SDL_CONTROLLERAXISMOTION;
  axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  axis.caxis.value = -32768;
  t.translate(axis, out);
  axis.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
  axis.caxis.value = 16384;
  t.translate(axis, out);
  SDL_Event a{};
  a.type = SDL_CONTROLLERBUTTONDOWN;
  a.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  t.translate(a, out);
  // SDL's axis runs from -32768 to 32767, so dividing by 32767 alone would give about -1.00003,
  // too far from -1 for this comparison.
  EXPECT_FLOAT_EQ(t.gamepad().stickX, -1);
  EXPECT_NEAR(t.gamepad().throttle, 0.5f, 0.01f);
  EXPECT_TRUE(t.gamepad().handBrake);
}

class DriveControlsTest : public test::WorldTest {
 protected:
  // DriveControls gets the address of pad, so a test sets the gamepad by writing to pad and
  // running a frame.
  void SetUp() override {
    world.addService(std::make_unique<DriveControls>(world, &pad));
    in = world.service<InputService>();
  }
  GamepadState pad;
  InputService* in = nullptr;
};

TEST_F(DriveControlsTest, KeysRampTheAxesAndLetGoOfThem) {
  in->push(InputEvent::keyDown(KeyCode::D));
  in->push(InputEvent::keyDown(KeyCode::UpArrow));
  frames(1, 0.1f);
  EXPECT_FLOAT_EQ(VirtualInput::getAxis("Horizontal"), 0.5f) << "keys move the axis at 5 a second";
  EXPECT_FLOAT_EQ(VirtualInput::getAxis("Vertical"), 0.5f);
  // Two more steps of 0.5 would reach 1.5; the axis stops at 1.
  frames(2, 0.1f);
  EXPECT_FLOAT_EQ(VirtualInput::getAxis("Horizontal"), 1);
  in->push(InputEvent::keyUp(KeyCode::D));
  // Changing from right to left in one frame does not jump: the axis moves from 1 towards -1 by 5
  // * 0.1 = 0.5.
  in->push(InputEvent::keyDown(KeyCode::A));
  frames(1, 0.1f);
  EXPECT_FLOAT_EQ(VirtualInput::getAxis("Horizontal"), 0.5f);
  in->push(InputEvent::keyUp(KeyCode::A));
  in->push(InputEvent::keyUp(KeyCode::UpArrow));
  // Vertical needs two frames from 1 to 0 and Horizontal one from 0.5; neither may run past the
  // middle.
  frames(3, 0.1f);
  EXPECT_FLOAT_EQ(VirtualInput::getAxis("Horizontal"), 0);
  EXPECT_FLOAT_EQ(VirtualInput::getAxis("Vertical"), 0);
  // Once back in the middle the keys leave the axis to the touch controls.
  VirtualInput::setAxis("Horizontal", 0.7f);
  // Keys still returning the axis to the middle would pull 0.7 down to 0.2 in this frame.
  frames(1, 0.1f);
  EXPECT_FLOAT_EQ(VirtualInput::getAxis("Horizontal"), 0.7f);
}

TEST_F(DriveControlsTest, TheGamepadStickSetsTheAxisAtOnce) {
  pad.stickX = -0.8f;
  pad.throttle = 0.6f;
  pad.brake = 0.1f;  // inside the dead zone
  frames(1, 0.1f);
  // Keys would only have reached 0.5 in this frame; the stick's value is taken as it is.
  EXPECT_FLOAT_EQ(VirtualInput::getAxis("Horizontal"), -0.8f);
  // Had the small brake value counted against the throttle, this would be 0.5.
  EXPECT_FLOAT_EQ(VirtualInput::getAxis("Vertical"), 0.6f);
}

TEST_F(DriveControlsTest, SpaceHoldsAFingerOnTheHandBrakeUntilReleased) {
  // With a scale of zero the inset alone sizes the button: 100 by 100 pixels around its position.
  // The KeyboardControl component marks the object as the hand brake for the keyboard.
  world.addScene("Hud", R"({"objects":[
    {"name":"Btn_Break","position":[0.9,0.1,1],"scale":[0,0,1],
     "components":[{"type":"ScreenTexture","fields":{"pixelInset":[-50,-50,100,100]}},
                   {"type":"KeyboardControl","fields":{"control":"handBrake"}}]}]})");
  ASSERT_EQ(world.loadSceneNow("Hud").error(), "");
  const Rect r = world.find("Btn_Break")->getComponent<ScreenTexture>()->screenRect();
  in->push(InputEvent::keyDown(KeyCode::Space));
  // The touch is still in its first phase after two frames, so the finger shows up one frame after
  // the key. The release below takes two frames in the same way.
  frames(2);
  ASSERT_EQ(in->touches().size(), 1u);
  EXPECT_TRUE(r.contains(in->touches()[0].position));
  EXPECT_EQ(in->touches()[0].phase, TouchPhase::Began);
  frames(1);
  EXPECT_EQ(in->touches()[0].phase, TouchPhase::Stationary) << "a held key is a resting finger";
  in->push(InputEvent::keyUp(KeyCode::Space));
  frames(2);
  ASSERT_EQ(in->touches().size(), 1u);
  EXPECT_EQ(in->touches()[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(r.contains(in->touches()[0].position)) << "lifted inside the button, so it sees the release";
}

// No scene is loaded here, so no object is marked as the hand brake.
TEST_F(DriveControlsTest, NoHandBrakeOnScreenMeansNoFinger) {
  in->push(InputEvent::keyDown(KeyCode::Space));
  frames(3);
  EXPECT_TRUE(in->touches().empty());
}

// In the wheel scheme the vehicle follows the on-screen wheel, so the keys turn the wheel.
class WheelHandTest : public test::ControlsTest {
 protected:
  // The base class sets up the controls first. The wheel needs both its texture and its
  // KeyboardControl mark before the frame at the end draws it.
  void SetUp() override {
    ControlsTest::SetUp();
    world.setScreenSize(1280, 720);
    world.addService(std::make_unique<DriveControls>(world, &pad));
    wheel = make<SteeringGUI>("Wheel");
    wheel->wheelTexture = Texture::named("steering_wheel");
    wheel->gameObject().addComponent<KeyboardControl>()->setControl(WheelHand::kWheelControl, "steering_wheel");
    frame();  // the wheel is drawn once before a key can find it
  }
  GamepadState pad;
  SteeringGUI* wheel = nullptr;
};

TEST_F(WheelHandTest, KeysTurnTheWheelBothWaysAndLetItSpringBack) {
  input().push(InputEvent::keyDown(KeyCode::RightArrow));
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_TRUE(wheel->wheelBeingHeld);
  // Clockwise is negative, so a right key ends at -100. The angle is static and belongs to no
  // single wheel, so it also outlasts this one.
  EXPECT_FLOAT_EQ(SteeringGUI::wheelAngle, -100) << "a held key turns the wheel clockwise to its limit";
  input().push(InputEvent::keyUp(KeyCode::RightArrow));
  for (int i = 0; i < 40; ++i) frame();
  EXPECT_FALSE(wheel->wheelBeingHeld);
  EXPECT_FLOAT_EQ(SteeringGUI::wheelAngle, 0) << "let go, it springs back";

  pad.stickX = -0.5f;
  for (int i = 0; i < 30; ++i) frame();
  // A stick of -0.5 asks for -0.5 * -100 = 50. The tolerance is wider here than at the limit,
  // where the angle is compared as exact.
  EXPECT_NEAR(SteeringGUI::wheelAngle, 50, 0.5f) << "half the stick, half the turn, counter-clockwise";
  pad.stickX = 0;
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_FLOAT_EQ(SteeringGUI::wheelAngle, 0);
}

TEST_F(WheelHandTest, NoWheelOnScreenMeansNoFinger) {
  wheel->gameObject().setActive(false);
  frame();
  input().push(InputEvent::keyDown(KeyCode::D));
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_TRUE(input().touches().empty());
  // The keys drive the axis with or without a wheel: five frames of 1/60 s at 5 a second bring it
  // to about 0.42.
  EXPECT_GT(VirtualInput::getAxis("Horizontal"), 0) << "the axis still moves for the button scheme";
}

}  // namespace
}  // namespace rl
