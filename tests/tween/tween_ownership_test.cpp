// Completion calls, same-kind replacement, stopping, and what happens when
// the tweened object or its animation goes away.
#include "tween/tween_fixture.h"

namespace rl::test {
namespace {

using TweenOwnership = TweenTest;

// The move, the scale and the fade are different kinds, so all three run on the camera together.
// Both receivers write to one shared list, whose order is the order of the calls.
TEST_F(TweenOwnership, CompletionCallGoesToTheTweenedObjectOrTheNamedTarget) {
  GameObject* camera = receiver("Camera");
  GameObject* menu = receiver("Menu");
  Tween::moveTo(*camera, Vec3(1, 0, 0), {.time = 0.5f, .onComplete = "DoneWith", .onCompleteArg = 7});
  Tween::scaleTo(*camera, Vec3(2), {.time = 0.25f, .onComplete = "Done", .onCompleteTarget = menu});
  // The recorder reflects no operation of this name, so the end of the fade gives a logged warning
  // and no entry in the list.
  Tween::fadeTo(*camera, 0, {.time = 0.25f, .onComplete = "NoSuchOperation"});
  quarters(1);
  EXPECT_EQ(calls(), (std::vector<std::string>{"Menu.Done"}));
  EXPECT_TRUE(logged("[warning] tween completion 'NoSuchOperation' of 'Camera': no component of 'Camera' has that "
                     "operation"));
  quarters(1);
  EXPECT_EQ(calls(), (std::vector<std::string>{"Menu.Done", "Camera.DoneWith 7"}));
}

TEST_F(TweenOwnership, CompletionTargetDestroyedBeforeTheEndGetsNoCall) {
  GameObject* go = make("Mover");
  GameObject* gone = receiver("Gone");
  Tween::moveTo(*go, Vec3(1, 0, 0), {.time = 0.5f, .onComplete = "Done", .onCompleteTarget = gone});
  destroy(gone);
  // One quarter more than the move needs, so a late call would show as well. The lost receiver
  // costs just the call: the move still reaches 1.
  quarters(3);
  EXPECT_TRUE(calls().empty());
  EXPECT_FLOAT_EQ(go->transform().position().x, 1);
}

TEST_F(TweenOwnership, SameKindReplacesTheRunningTweenAndOnlyTheNewOneCompletes) {
  GameObject* camera = receiver("Camera");
  Tween::moveTo(*camera, Vec3(4, 0, 0), {.ease = EaseType::Linear, .onComplete = "DoneWith", .onCompleteArg = 1});
  // The add gives x alone, so y is changed by the scale from and nothing else; the last check can
  // expect it back at 1.
  Tween::scaleFrom(*camera, {.x = 0, .y = 0, .ease = EaseType::Linear});
  Tween::scaleAdd(*camera, {.x = 1, .ease = EaseType::Linear});
  quarters(2);
  EXPECT_FLOAT_EQ(camera->transform().position().x, 2);
  // The old move stands at 2, half of 4 after half of its second. From 2 to -2 in 0.5 s is 4
  // units, so one quarter gives 0 and two give -2.
  Tween::moveTo(*camera, Vec3(-2, 0, 0), {.time = 0.5f, .ease = EaseType::Linear, .onComplete = "DoneWith",
                                          .onCompleteArg = 2});
  EXPECT_EQ(Tween::count(*camera), 3) << "the first move is gone; scale from and scale add are other kinds";
  quarters(1);
  EXPECT_FLOAT_EQ(camera->transform().position().x, 0) << "the new move starts where the old one had got to";
  quarters(1);
  EXPECT_FLOAT_EQ(camera->transform().position().x, -2);
  // The replaced move was due to end at 1 s, just reached; two more frames leave room for a stray
  // DoneWith 1.
  quarters(2);
  EXPECT_EQ(calls(), (std::vector<std::string>{"Camera.DoneWith 2"}));
  EXPECT_EQ(Tween::count(*camera), 0);
  EXPECT_FLOAT_EQ(camera->transform().localScale().y, 1);
}

TEST_F(TweenOwnership, DelayedTweenReplacesTheRunningOneOnlyWhenItBegins) {
  GameObject* light = receiver("Light");
  Tween::scaleTo(*light, Vec3(4), {.ease = EaseType::Linear, .onComplete = "DoneWith", .onCompleteArg = 1});
  Tween::scaleTo(*light, Vec3(0), {.time = 0.5f, .delay = 0.5f, .ease = EaseType::Linear, .onComplete = "DoneWith",
                                   .onCompleteArg = 2});
  // The first scale covers 3 units in 1 s: 1 + 3 * 0.25 = 1.75 here and 2.5 a quarter later, when
  // the delay runs out.
  quarters(1);
  EXPECT_FLOAT_EQ(light->transform().localScale().x, 1.75f) << "the first still runs during the second's delay";
  quarters(1);
  EXPECT_FLOAT_EQ(light->transform().localScale().x, 2.5f) << "the second begins from here";
  quarters(2);
  EXPECT_FLOAT_EQ(light->transform().localScale().x, 0);
  quarters(4);
  EXPECT_EQ(calls(), (std::vector<std::string>{"Light.DoneWith 2"}));
}

TEST_F(TweenOwnership, DestroyingTheTargetMidTweenEndsItWithoutACall) {
  const size_t before = Object::liveCount();
  GameObject* menu = receiver("Menu");
  GameObject* panel = make("Panel");
  GameObject* child = make("Child", Vec3(0), &panel->transform());
  child->addComponent<FakeSprite>();
  Tween::moveTo(*panel, Vec3(4, 0, 0), {.onComplete = "Done", .onCompleteTarget = menu});
  Tween::fadeTo(*panel, 0, {.onComplete = "Done", .onCompleteTarget = menu});
  quarters(1);
  destroy(panel);
  // Passes the 1 s at which both tweens would have called the menu, which is still there to
  // answer.
  quarters(6);
  EXPECT_TRUE(calls().empty());
  destroy(menu);
  // Destruction takes effect at the end of a frame, so one must pass before the count is compared.
  quarters(1);
  EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(TweenOwnership, DestroyingAFadedChildMidFadeIsSafe) {
  GameObject* panel = make("Panel");
  auto* own = panel->addComponent<FakeSprite>();
  GameObject* child = make("Child", Vec3(0), &panel->transform());
  child->addComponent<FakeSprite>();
  Tween::fadeTo(*panel, 0, {.ease = EaseType::Linear});
  quarters(1);
  destroy(child);
  quarters(3);
  EXPECT_FLOAT_EQ(own->a, 0);
}

TEST_F(TweenOwnership, DisabledAnimationOrInactiveObjectHoldsTheTweensAndDestroyingItEndsThem) {
  GameObject* car = make("Car");
  Tween::moveTo(*car, Vec3(4, 0, 0), {.ease = EaseType::Linear});
  // moveTo put this component on the car and the tween runs in it, so disabling it or deactivating
  // the car holds the tween.
  auto* animation = car->getComponent<TweenAnimation>();
  ASSERT_NE(animation, nullptr);
  quarters(1);
  animation->setEnabled(false);
  quarters(2);
  EXPECT_FLOAT_EQ(car->transform().position().x, 1);
  animation->setEnabled(true);
  quarters(1);
  EXPECT_FLOAT_EQ(car->transform().position().x, 2);
  car->setActive(false);
  quarters(2);
  car->setActive(true);
  EXPECT_FLOAT_EQ(car->transform().position().x, 2);
  destroy(animation);
  quarters(1);  // the component goes at the end of this frame
  // The animation may still move the car in the frame that removes it, so x is read here and not
  // taken to be 2.
  const float x = car->transform().position().x;
  quarters(2);
  EXPECT_FLOAT_EQ(car->transform().position().x, x);
  EXPECT_LT(x, 4);
  EXPECT_EQ(Tween::count(*car), 0);
}

TEST_F(TweenOwnership, StopByNameAndStopAllEndTweensWithoutCalls) {
  GameObject* a = receiver("A");
  GameObject* b = receiver("B");
  Tween::moveTo(*a, Vec3(1, 0, 0), {.name = "slide", .onComplete = "Done"});
  Tween::scaleTo(*a, Vec3(2), {.name = "pop", .onComplete = "Done"});
  Tween::moveTo(*b, Vec3(1, 0, 0), {.name = "slide", .onComplete = "Done"});
  Tween::scaleTo(*b, Vec3(2), {.name = "pop", .onComplete = "Done"});
  Tween::stopByName(*a, "slide");
  EXPECT_EQ(Tween::count(*a), 1);
  b->setActive(false);
  Tween::stopByName("pop");  // every object of the scene, inactive ones too
  EXPECT_EQ(Tween::count(*a), 0);
  // B's pop is gone although B is inactive; its slide has another name and stays.
  EXPECT_EQ(Tween::count(*b), 1);
  Tween::stop(*b);
  EXPECT_EQ(Tween::count(*b), 0);
  // Woken so that a leftover tween would resume and, within these 2 s, complete.
  b->setActive(true);
  quarters(8);
  EXPECT_TRUE(calls().empty());
}

TEST_F(TweenOwnership, CompletionCallMayStartAnotherTween) {
  GameObject* go = receiver("Chainer");
  // Chain starts another moveTo on this object while the first is completing, so the new tween
  // must survive the removal of the finished one.
  Tween::moveTo(*go, Vec3(3, 0, 0), {.time = 0.25f, .onComplete = "Chain"});
  quarters(1);
  EXPECT_EQ(calls(), (std::vector<std::string>{"Chainer.Chain"}));
  EXPECT_FLOAT_EQ(go->transform().position().x, 0) << "the chained zero-time move took effect in the call";
  quarters(1);
  EXPECT_EQ(calls(), (std::vector<std::string>{"Chainer.Chain", "Chainer.Done"}));
}

}  // namespace
}  // namespace rl::test

namespace rl::test {
namespace {

TEST_F(TweenOwnership, SceneChangeEndsTheOldScenesTweensAndTheNewOnesRun) {
  world.addScene("Menu", R"({"objects": [{"id": 1, "name": "Title", "components": [{"type": "CompletionRecorder"}]}]})");
  world.addScene("LoadingScene", R"({"objects": [{"id": 1, "name": "Logo", "components": [
      {"type": "CompletionRecorder"},
      {"type": "TweenAnimation", "fields": {"type": "scaleTo", "value": [2, 2, 2], "time": 0.5,
        "onComplete": "Done"}}]}]})");
  ASSERT_EQ(world.loadSceneNow("Menu").error(), "");
  GameObject* title = world.find("Title");
  Tween::moveTo(*title, Vec3(5, 0, 0), {.onComplete = "Done"});
  quarters(1);
  // The instant scale's call comes at the next step, before the scene
  // changes at the end of that frame; the move never completes.
  Tween::scaleTo(*title, Vec3(3), {.time = 0, .onComplete = "Done"});
  world.requestLoad("LoadingScene");
  // The first frame ends the Menu scene with the move at half of its second, so a second
  // Title.Done would mean it outlived its scene. The other five give the logo one frame to start
  // and two for its 0.5 s.
  quarters(6);
  EXPECT_EQ(calls(), (std::vector<std::string>{"Title.Done", "Logo.Done"}));
  expectNear(world.find("Logo")->transform().localScale(), Vec3(2));
}

}  // namespace
}  // namespace rl::test
