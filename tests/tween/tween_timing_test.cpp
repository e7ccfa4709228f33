// When tweens advance: from the call, after their delay, in loops, and on
// which clock.
#include "tween/tween_fixture.h"

namespace rl::test {
namespace {

// Starts a move on its own object on its first frame.
class StartsOnFirstFrame : public Component {
 public:
  // Runs inside a frame, unlike the calls the tests make between frames. With the default time of
  // one second the object gains 1 per quarter step.
  void start() override { Tween::moveTo(gameObject(), Vec3(4, 0, 0), {.ease = EaseType::Linear}); }
};

using TweenTiming = TweenTest;

TEST_F(TweenTiming, ElapsedTimeIsTheGameTimeSinceTheCall) {
  GameObject* between = make("Between");
  Tween::moveTo(*between, Vec3(4, 0, 0), {.time = 1, .ease = EaseType::Linear});
  GameObject* inFrame = make("InFrame");
  inFrame->addComponent<StartsOnFirstFrame>();

  quarters(1);
  EXPECT_FLOAT_EQ(between->transform().position().x, 1);
  EXPECT_FLOAT_EQ(inFrame->transform().position().x, 0) << "started during this frame: it moves from the next";
  quarters(1);
  EXPECT_FLOAT_EQ(between->transform().position().x, 2);
  EXPECT_FLOAT_EQ(inFrame->transform().position().x, 1);
  quarters(2);
  EXPECT_FLOAT_EQ(between->transform().position().x, 4);
  EXPECT_EQ(Tween::count(*between), 0);
  EXPECT_EQ(Tween::count(*inFrame), 1);
  quarters(1);
  EXPECT_FLOAT_EQ(inFrame->transform().position().x, 4);
  EXPECT_EQ(Tween::count(*inFrame), 0);
}

TEST_F(TweenTiming, DelayedToTweenStartsFromWhereTheObjectIsWhenTheDelayEnds) {
  GameObject* go = make("Panel");
  Tween::moveTo(*go, Vec3(4, 0, 0), {.time = 1, .delay = 0.5f, .ease = EaseType::Linear});
  quarters(1);
  EXPECT_FLOAT_EQ(go->transform().position().x, 0);
  // Moves the object during the delay. The tween must read its start when the delay ends, so it
  // runs from 2 to 4 and is at 3 half way. A start taken in the call would give 2 there.
  go->transform().setPosition(Vec3(2, 0, 0));
  quarters(1);  // the delay ends here
  EXPECT_FLOAT_EQ(go->transform().position().x, 2);
  quarters(2);
  EXPECT_FLOAT_EQ(go->transform().position().x, 3);
  quarters(2);
  EXPECT_FLOAT_EQ(go->transform().position().x, 4);
}

TEST_F(TweenTiming, ScaleEntranceWaitsItsDelayAndEndsOneSecondAfterIt) {
  // A panel element with delay 0.35 at 60 frames per second: hidden at once,
  // growing from 0.35 s, full size at 1.35 s.
  GameObject* go = make("More");
  go->transform().setLocalScale(Vec3(2, 2, 2));
  // Only x and y are given, so z keeps its 2 from the start. The delay holds back the growth but
  // not the jump to 0.
  Tween::scaleFrom(*go, {.x = 0, .y = 0, .delay = 0.35f, .ease = EaseType::Linear});
  expectNear(go->transform().localScale(), Vec3(0, 0, 2));
  // 21 frames are 0.35 s, the whole delay. The 30 after them are half of the one-second growth,
  // hence a scale of 1 on the way to 2, and frame 81 lands on 1.35 s.
  frames(21);
  EXPECT_NEAR(go->transform().localScale().x, 0, 1e-4f);
  frames(30);
  EXPECT_NEAR(go->transform().localScale().x, 1, 1e-3f);
  frames(29);
  EXPECT_EQ(Tween::count(*go), 1) << "1.333 s: not there yet";
  frames(1);
  EXPECT_EQ(Tween::count(*go), 0);
  expectNear(go->transform().localScale(), Vec3(2, 2, 2));
}

// At 1.25 s both are a quarter into the second cycle: the loop has started again from 0 and is at
// 1, while the ping-pong is coming back from 4 and is at 3. At 2.25 s both move forward again and
// agree at 1.
TEST_F(TweenTiming, LoopStartsOverAndPingPongComesBackWithACallPerCycle) {
  GameObject* looped = receiver("Looped");
  GameObject* pinged = receiver("Pinged");
  const TweenArgs base{.time = 1, .ease = EaseType::Linear, .onComplete = "Done"};
  TweenArgs loop = base, ping = base;
  loop.loop = LoopType::Loop;
  ping.loop = LoopType::PingPong;
  Tween::moveTo(*looped, Vec3(4, 0, 0), loop);
  Tween::moveTo(*pinged, Vec3(4, 0, 0), ping);

  quarters(5);  // 1.25 s
  EXPECT_FLOAT_EQ(looped->transform().position().x, 1);
  EXPECT_FLOAT_EQ(pinged->transform().position().x, 3);
  quarters(2);  // 1.75 s
  EXPECT_FLOAT_EQ(looped->transform().position().x, 3);
  EXPECT_FLOAT_EQ(pinged->transform().position().x, 1);
  quarters(2);  // 2.25 s
  EXPECT_FLOAT_EQ(looped->transform().position().x, 1);
  EXPECT_FLOAT_EQ(pinged->transform().position().x, 1);
  // Cycles end at 1 s and 2 s, which makes two calls for each object. Neither tween finishes, so
  // both still count as running.
  EXPECT_EQ(calls(), (std::vector<std::string>{"Looped.Done", "Pinged.Done", "Looped.Done", "Pinged.Done"}));
  EXPECT_EQ(Tween::count(*looped), 1);
  EXPECT_EQ(Tween::count(*pinged), 1);
}

TEST_F(TweenTiming, TimeScaleZeroHoldsScaledTweensAndDelaysButNotUnscaledOnes) {
  GameObject* scaled = make("Scaled");
  GameObject* unscaled = make("Unscaled");
  world.setTimeScale(0);
  Tween::moveTo(*scaled, Vec3(4, 0, 0), {.ease = EaseType::Linear});
  // The delay runs on the unscaled clock too: one of the three steps is spent waiting and two
  // moving, so x is 2 although game time stands still.
  Tween::moveTo(*unscaled, Vec3(4, 0, 0), {.delay = 0.25f, .ease = EaseType::Linear, .ignoreTimeScale = true});
  quarters(3);
  EXPECT_FLOAT_EQ(scaled->transform().position().x, 0);
  EXPECT_FLOAT_EQ(unscaled->transform().position().x, 2);
  world.setTimeScale(1);
  // The scaled move gains only this one step. The 0.75 s that passed at time scale 0 is not caught
  // up.
  quarters(1);
  EXPECT_FLOAT_EQ(scaled->transform().position().x, 1);
}

TEST_F(TweenTiming, ZeroDurationTakesEffectInTheCallEvenWhilePaused) {
  GameObject* icon = receiver("Icon");
  auto* sprite = icon->addComponent<FakeSprite>();
  world.setTimeScale(0);
  EXPECT_TRUE(Tween::fadeTo(*icon, 0.3f, {.time = 0, .ignoreTimeScale = true, .onComplete = "Done"}));
  EXPECT_FLOAT_EQ(sprite->a, 0.3f);
  EXPECT_TRUE(calls().empty()) << "the completion call waits for the tween step";
  // The finished fade is no longer counted although its completion call is still outstanding, so a
  // count of 0 does not mean that every call has been made.
  EXPECT_EQ(Tween::count(*icon), 0);
  Tween::moveTo(*icon, Vec3(0, 7, 0), {.time = 0});
  EXPECT_FLOAT_EQ(icon->transform().position().y, 7) << "also on the scaled clock";
  // A frame at time scale 0 still runs the tween step and delivers the waiting call. The move adds
  // none, as it names no operation.
  frames(1);
  EXPECT_EQ(calls(), (std::vector<std::string>{"Icon.Done"}));
}

}  // namespace
}  // namespace rl::test
