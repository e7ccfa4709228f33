// Sliding elements: where the hide step puts them, which tweens the entry
// and the exit start, and how the timed return runs against the time scale.
#include "uianim/move_ui_base.h"

#include "platform/gui.h"
#include "uianim/ui_test_support.h"

namespace rl::test {
namespace {

// One element's settings, with defaults a row need not spell out; a time or addValue of 0 is read
// as 1. Designated initializers must follow the order of declaration, so reordering members here
// can break the rows below.
struct Config {
  bool xDir = false, yDir = false, left = false, up = false;
  bool popup = false, scale = false, alphaFade = false, moveToPos = false;
  float time = 0, delay = 0, revdelay = 0;
  int addValue = 0;
  Vec3 pos{0, 0, 0};
  EaseType ease = EaseType::Linear;
  LoopType loop = LoopType::None;
};

class MoveUIBaseTest : public UiTest {
 protected:
  // Fields are set before the object wakes, as scene data would set them.
  MoveUIBase& element(const Config& c, Vec3 at) {
    // The element has to stand at its designed place before it wakes, because the hide step
    // records that coordinate in _val and then pushes the element away.
    GameObject* go = make("Element", at);
    go->setActive(false);
    go->addComponent<ScreenTexture>();
    auto* m = go->addComponent<MoveUIBase>();
    m->xDir = c.xDir, m->yDir = c.yDir, m->left = c.left, m->up = c.up;
    m->popup = c.popup, m->scale = c.scale, m->alphaFade = c.alphaFade, m->moveToPos = c.moveToPos;
    m->time = c.time, m->delay = c.delay, m->revdelay = c.revdelay, m->addValue = c.addValue;
    m->_pos = c.pos, m->effectType = c.ease, m->loopType = c.loop;
    // Waking runs the hide step, so the caller gets an element that is already waiting off its
    // place.
    go->setActive(true);
    return *m;
  }
  static Vec3 at(const MoveUIBase& m) { return m.gameObject().transform().position(); }
};

TEST_F(MoveUIBaseTest, HideStepPushesTheElementOffItsPlace) {
  // waits is where the hide step leaves the element; val is the start coordinate it keeps for the
  // way back.
  struct Row {
    const char* name;
    Config config;
    Vec3 start, waits;
    float val;
  };
  // Left and down subtract addValue, right and up add it: 0.25 + 2 = 2.25, 0.75 - 1 = -0.25. With
  // both axes _val ends up with y, and without an axis it stays 0.
  const Row rows[] = {
      {"left, default push", {.xDir = true, .left = true}, {0.5f, 0.3f, 1}, {-0.5f, 0.3f, 1}, 0.5f},
      {"right, push of 2", {.xDir = true, .addValue = 2}, {0.25f, 0, 0}, {2.25f, 0, 0}, 0.25f},
      {"below", {.yDir = true}, {0, 0.75f, 0}, {0, -0.25f, 0}, 0.75f},
      {"above", {.yDir = true, .up = true}, {0, 0.75f, 0}, {0, 1.75f, 0}, 0.75f},
      {"both axes record y", {.xDir = true, .yDir = true}, {0.25f, 0.75f, 0}, {1.25f, -0.25f, 0}, 0.75f},
      {"no axis stays", {.popup = true}, {0.25f, 0.75f, 0}, {0.25f, 0.75f, 0}, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    MoveUIBase& m = element(r.config, r.start);
    EXPECT_EQ(at(m), r.waits);
    EXPECT_FLOAT_EQ(m._val, r.val);
    EXPECT_EQ(m.time, 1) << "0 is read as 1";
    EXPECT_EQ(m.addValue, r.config.addValue ? r.config.addValue : 1);
  }
}

TEST_F(MoveUIBaseTest, EntryAndExitStartTheirTweens) {
  struct Row {
    const char* name;
    Config config;
    Vec3 start;
    Lines entry, exit;
  };
  // Slides in aim at _val after delay, slides out at _val plus or minus 1 after revdelay, whatever
  // addValue was. A pop or pulse at _val 0 uses -0.1 or -0.02 instead, and the pop stores it, so a
  // slide out then goes to -0.1 + 1 = 0.9. Two axes, or an axis and a fixed place, share one
  // moveTo, as a second would replace the first.
  const Row rows[] = {
      {"slide from the left",
       {.xDir = true, .left = true, .time = 0.5f, .delay = 0.25f, .revdelay = 0.75f, .ease = EaseType::EaseOutBack},
       {0.5f, 0, 0},
       {"moveTo x=0.5 time=0.5 delay=0.25 easeOutBack none"},
       {"moveTo x=-0.5 time=0.5 delay=0.75 easeOutBack none"}},
      {"pushed by 2, leaves by 1", {.xDir = true, .addValue = 2}, {0.25f, 0, 0},
       {"moveTo x=0.25 time=1 delay=0 linear none"}, {"moveTo x=1.25 time=1 delay=0 linear none"}},
      {"from above, looping", {.yDir = true, .up = true, .loop = LoopType::PingPong}, {0, 0.5f, 0},
       {"moveTo y=0.5 time=1 delay=0 linear pingPong"}, {"moveTo y=1.5 time=1 delay=0 linear pingPong"}},
      {"both axes in one move, both measured from _val (the y)", {.xDir = true, .yDir = true}, {0.25f, 0.75f, 0},
       {"moveTo x=0.75 y=0.75 time=1 delay=0 linear none"}, {"moveTo x=1.75 y=-0.25 time=1 delay=0 linear none"}},
      {"fade does not slide in, but slides out", {.xDir = true, .alphaFade = true, .delay = 0.5f, .revdelay = 0.25f},
       {0.5f, 0, 0},
       {"fadeTo alpha=1 time=1 delay=0.5"},
       {"moveTo x=1.5 time=1 delay=0.25 linear none", "fadeTo alpha=0 time=0.5 delay=0.25"}},
      {"pop from -0.1 when _val is 0", {.popup = true}, {0, 0, 0},
       {"scaleFrom x=-0.1 y=-0.1 time=1 delay=0 linear none"}, {}},
      {"pop with a slide uses the coordinate as scale", {.xDir = true, .popup = true}, {0.5f, 0, 0},
       {"scaleFrom x=0.5 y=0.5 time=1 delay=0 linear none", "moveTo x=0.5 time=1 delay=0 linear none"},
       {"moveTo x=1.5 time=1 delay=0 linear none"}},
      {"pop at x = 0 slides to the -0.1 it set in _val", {.xDir = true, .popup = true}, {0, 0, 0},
       {"scaleFrom x=-0.1 y=-0.1 time=1 delay=0 linear none", "moveTo x=-0.1 time=1 delay=0 linear none"},
       {"moveTo x=0.9 time=1 delay=0 linear none"}},
      {"pulse by -0.02 when _val is 0", {.scale = true, .ease = EaseType::Spring}, {0, 0, 0},
       {"scaleAdd x=-0.02 y=-0.02 time=1 delay=0 spring none"}, {}},
      {"move to a fixed place", {.moveToPos = true, .delay = 0.25f, .pos = {0.5f, 0.25f, 2}}, {0, 0, 0},
       {"moveTo x=0.5 y=0.25 z=2 time=1 delay=0.25 linear none"}, {}},
      {"move to a fixed place while sliding on y", {.yDir = true, .moveToPos = true, .pos = {0.5f, 0.25f, 2}},
       {0, 0.75f, 0}, {"moveTo x=0.5 y=0.75 z=2 time=1 delay=0 linear none"},
       {"moveTo y=-0.25 time=1 delay=0 linear none"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    MoveUIBase& m = element(r.config, r.start);
    m.CallStart();
    EXPECT_EQ(tweensOn(m.gameObject()), r.entry);
    // Without this the entry's tweens could still be listed after Reverse, for example the
    // scaleFrom of a pop, whose exit starts none. No frame has moved the element, so the exit
    // targets come from _val and not from an arrival.
    Tween::stop(m.gameObject());
    m.Reverse();
    EXPECT_EQ(tweensOn(m.gameObject()), r.exit);
  }
}

TEST_F(MoveUIBaseTest, ElementSlidesHomeInOneSecondAndLeavesToWhereItWaited) {
  MoveUIBase& m = element({.xDir = true, .left = true}, {0.5f, 0, 0});
  ASSERT_FLOAT_EQ(at(m).x, -0.5f);
  m.CallStart();
  frames(2, 0.25f);
  EXPECT_FLOAT_EQ(at(m).x, 0) << "linear, half way after half a second";
  frames(2, 0.25f);
  EXPECT_FLOAT_EQ(at(m).x, 0.5f);
  // The exit ends at 0.5 - 1 = -0.5, the waiting place, because the push was the default 1; after
  // a push of 2 the two places differ.
  m.Reverse();
  frames(4, 0.25f);
  EXPECT_FLOAT_EQ(at(m).x, -0.5f);
}

TEST_F(MoveUIBaseTest, TimedReturnSlidesDespiteThePauseButReturnsInGameTime) {
  MoveUIBase& m = element({.xDir = true, .time = 1, .delay = 0.5f, .revdelay = 0.25f}, {0.5f, 0, 0});
  m.CallWithReverse();
  EXPECT_EQ(tweensOn(m.gameObject()), Lines{"moveTo x=0.5 time=1 delay=0.5 linear none unscaled"});
  // The slide was listed as unscaled and goes on by frame time: delay 0.5 + time 1 = 1.5 s, the
  // six quarters below. Reverse is waited for in scaled time, which now stands still.
  Time::setTimeScale(0);
  frames(6, 0.25f);
  EXPECT_FLOAT_EQ(at(m).x, 0.5f) << "the slide ignores the pause";
  EXPECT_TRUE(m.isInvoking("Reverse")) << "the return waits for game time";

  // Game time has not advanced since the call: seven quarters make 1.75 s and nothing is due, the
  // eighth makes 2 s. The return then still has its own delay of 0.25 s ahead.
  Time::setTimeScale(1);
  frames(7, 0.25f);
  EXPECT_TRUE(tweensOn(m.gameObject()).empty());
  frames(1, 0.25f);  // 2 s of game time since the call
  EXPECT_EQ(tweensOn(m.gameObject()), Lines{"moveTo x=1.5 time=1 delay=0.25 linear none"});
}

}  // namespace
}  // namespace rl::test
