// The swipe sliders: where they start easing to, how a swipe moves their
// target, the limits and the easing rate.
#include "controls/swipe_script.h"
#include "controls/swipe_scriptnew.h"
#include "support/controls_fixture.h"

namespace rl::test {
namespace {

using SwipeSliders = ControlsTest;

TEST_F(SwipeSliders, HorizontalSliderEasesToItsLowerLimitThenFollowsSwipesWithinLimits) {
  GameObject* go = world.createObject("Slider");
  go->transform().setPosition({0, 1, 3});
  go->setActive(false);
  auto* s = go->addComponent<SwipeScript>();
  s->_min = -2;
  s->_max = 2;
  go->setActive(true);
  EXPECT_EQ(s->_targetVal, Vec3(-2, 1, 3));
  EXPECT_EQ(s->_target.get(), go);
  EXPECT_TRUE(StaticVariables::forMobile);

  frame();  // 60 frames per second: a fifteenth of the remaining distance
  EXPECT_NEAR(go->transform().position().x, -2.0f / 15, 1e-5);
  frame();
  EXPECT_NEAR(go->transform().position().x, -2.0f / 15 - (2 - 2.0f / 15) / 15, 1e-5);

  touchDown(1, {500, 300});
  frame();
  frame();  // resting: no change
  EXPECT_FLOAT_EQ(s->_targetVal.x, -2);
  touchMove(1, {506, 300});  // 6 px x 1/60 x 5 = 0.5
  frame();
  EXPECT_NEAR(s->_targetVal.x, -1.5f, 1e-5);
  touchMove(1, {606, 300});  // 100 px: 8.33, cut to the upper limit
  frame();
  EXPECT_FLOAT_EQ(s->_targetVal.x, 2);
  EXPECT_FLOAT_EQ(s->_targetVal.y, 1);
}

TEST_F(SwipeSliders, SecondSliderStartsAtItsUpperLimitAlongItsAxisWithItsGain) {
  struct Case {
    bool horizontal;
    float gain;
    Vec2 swipe;
    Vec3 startTarget, swipedTarget;
  };
  // Object at (1, 2, 5), limits 0 to 4; one frame of 1/60 s.
  const Case cases[] = {
      {false, 2, {30, -30}, {1, 4, 5}, {1, 3, 5}},
      {true, 2, {-30, 30}, {4, 2, 5}, {3, 2, 5}},
      {true, 6, {-10, 0}, {4, 2, 5}, {3, 2, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "horizontal " << c.horizontal << ", gain " << c.gain);
    auto* s = make<SwipeScriptnew>("Slider", {1, 2, 5});
    s->horizontal = c.horizontal;
    s->kk_speed = c.gain;
    s->_min = 0;
    s->_max = 4;
    touchDown(1, {500, 300});
    frame();
    EXPECT_TRUE(s->forMobile);
    EXPECT_EQ(s->_targetVal, c.startTarget);
    touchMove(1, Vec2(500, 300) + c.swipe);
    frame();
    EXPECT_NEAR(s->_targetVal.x, c.swipedTarget.x, 1e-5);
    EXPECT_NEAR(s->_targetVal.y, c.swipedTarget.y, 1e-5);
    touchUp(1, Vec2(500, 300) + c.swipe);
    frames(2);
    world.destroy(&s->gameObject());
    frame();
  }
  EXPECT_FALSE(StaticVariables::forMobile) << "the second slider keeps its own flag";
}

}  // namespace
}  // namespace rl::test
