// What tweens change: single coordinates, local or world positions, "from"
// and "add" values, alphas of an object and its children, paths; and the
// refusal of requests that cannot run.
#include <cmath>
#include <limits>

#include "tween/tween_fixture.h"

namespace rl::test {
namespace {

using TweenValues = TweenTest;

TEST_F(TweenValues, MoveToOneCoordinateLeavesTheOthersToWhoeverMovesThem) {
  GameObject* go = make("Slider", Vec3(0, 1, 2));
  Tween::moveTo(*go, {.x = 4, .ease = EaseType::Linear});
  quarters(1);
  // Something else moves y while the tween runs; x is passed back as it stands. A tween that wrote
  // whole positions would pull y back to 1.
  go->transform().setPosition(Vec3(go->transform().position().x, 5, 2));
  quarters(3);
  expectNear(go->transform().position(), Vec3(4, 5, 2));
}

TEST_F(TweenValues, IsLocalMovesTheLocalPositionOtherwiseTheWorldPosition) {
  GameObject* parent = make("Parent", Vec3(10, 0, 0));
  // make places objects in world space, so both children stand on the parent, at local 0. Local 1
  // is then 10 + 1 = 11 in the world, while world 1 puts the other at local -9.
  GameObject* local = make("Local", Vec3(10, 0, 0), &parent->transform());
  GameObject* inWorld = make("World", Vec3(10, 0, 0), &parent->transform());
  // With time 0 the move takes effect inside the call, so no frame is stepped before the checks.
  Tween::moveTo(*local, Vec3(1, 0, 0), {.time = 0, .isLocal = true});
  Tween::moveTo(*inWorld, Vec3(1, 0, 0), {.time = 0});
  expectNear(local->transform().position(), Vec3(11, 0, 0));
  expectNear(inWorld->transform().position(), Vec3(1, 0, 0));
}

TEST_F(TweenValues, MoveFromJumpsAtOnceAndReturnsToWhereTheObjectStood) {
  GameObject* title = make("Title", Vec3(3, 40, 1));
  // The jump does not wait for the delay. The place to return to has to be read before it, and x
  // and z, not given, stay where they are.
  Tween::moveFrom(*title, {.y = 1500, .delay = 0.05f, .ease = EaseType::Spring});
  expectNear(title->transform().position(), Vec3(3, 1500, 1));
  // The tween ends at 0.05 + 1 = 1.05 s, about 63 frames; 70 frames are about 1.17 s.
  frames(70);
  expectNear(title->transform().position(), Vec3(3, 40, 1));
  EXPECT_EQ(Tween::count(*title), 0);
}

TEST_F(TweenValues, ScaleAddAddsToTheScaleItFindsWhenItBegins) {
  GameObject* button = make("Button");
  button->transform().setLocalScale(Vec3(1, 2, 3));
  Tween::scaleAdd(*button, {.x = -0.02f, .y = -0.02f, .time = 0.5f});
  quarters(2);
  expectNear(button->transform().localScale(), Vec3(0.98f, 1.98f, 3));
}

TEST_F(TweenValues, FadeActsOnTheObjectAndItsChildrenEachFromItsOwnAlpha) {
  GameObject* panel = make("Panel");
  auto* own = panel->addComponent<FakeSprite>();
  GameObject* child = make("Child", Vec3(0), &panel->transform());
  auto* childSprite = child->addComponent<FakeSprite>();
  childSprite->a = 0.5f;
  GameObject* hidden = make("Hidden", Vec3(0), &child->transform());
  auto* hiddenSprite = hidden->addComponent<FakeSprite>();
  hidden->setActive(false);

  Tween::fadeTo(*panel, 0, {.ease = EaseType::Linear});
  // At half way each sprite has lost half of its own start: 1 gives 0.5, the child's 0.5 gives
  // 0.25. One alpha shared by the family would give them equal values.
  quarters(2);
  EXPECT_FLOAT_EQ(own->a, 0.5f);
  EXPECT_FLOAT_EQ(childSprite->a, 0.25f);
  EXPECT_FLOAT_EQ(hiddenSprite->a, 0.5f) << "inactive descendants fade too";
  quarters(2);
  EXPECT_FLOAT_EQ(childSprite->a, 0);

  // A logo that fades in from 0 to the alpha each part had.
  own->a = 0.8f;
  childSprite->a = 0.4f;
  // Each end alpha must be read before the sprite is set to 0, or there would be nothing to return
  // to. The fade holds 0 for the delay of 1 s and ends at 1.5 s, six quarters.
  Tween::fadeFrom(*panel, 0, {.time = 0.5f, .delay = 1});
  EXPECT_FLOAT_EQ(own->a, 0);
  EXPECT_FLOAT_EQ(childSprite->a, 0);
  quarters(6);
  EXPECT_FLOAT_EQ(own->a, 0.8f);
  EXPECT_FLOAT_EQ(childSprite->a, 0.4f);

  Tween::fadeTo(*panel, 0.1f, {.time = 0, .includeChildren = false});
  EXPECT_FLOAT_EQ(own->a, 0.1f);
  EXPECT_FLOAT_EQ(childSprite->a, 0.4f);
}

// Supplies a path: an object whose children are the waypoints. The three share one name, so their
// order as children makes the route.
class PathTween : public TweenTest {
 protected:
  void SetUp() override {
    // The base SetUp registers the recorder and empties its static list, which would otherwise
    // carry calls over from an earlier test.
    TweenTest::SetUp();
    // An inactive path object: paths are found whether shown or not.
    route = make("CamCarSelection");
    for (Vec3 p : {Vec3(0, 0, 10), Vec3(10, 0, 10), Vec3(10, 0, 0)}) make("Waypoint", p, &route->transform());
    route->setActive(false);
  }
  GameObject* route = nullptr;
};

TEST_F(PathTween, MovesThroughTheWaypointsFromWhereTheObjectIs) {
  GameObject* camera = receiver("Camera");
  ASSERT_TRUE(Tween::moveToPath(*camera, "CamCarSelection",
                                {.time = 2, .ease = EaseType::EaseOutSine, .name = "CameraCarSelection",
                                 .onComplete = "Done", .orientToPath = true}));
  // The camera may pass a waypoint between two frames, so the test keeps the closest approach to
  // each. Straight lines from the origin would be 30 units, 0.25 a frame on average, under the 0.5
  // allowed.
  float nearest[3] = {1e9f, 1e9f, 1e9f};
  const Vec3 waypoints[3] = {Vec3(0, 0, 10), Vec3(10, 0, 10), Vec3(10, 0, 0)};
  for (int f = 0; f < 120; ++f) {
    frames(1);
    for (int w = 0; w < 3; ++w)
      nearest[w] = std::min(nearest[w], math::distance(camera->transform().position(), waypoints[w]));
  }
  EXPECT_LT(nearest[0], 0.5f);
  EXPECT_LT(nearest[1], 0.5f);
  expectNear(camera->transform().position(), Vec3(10, 0, 0));
  EXPECT_EQ(calls(), (std::vector<std::string>{"Camera.Done"}));
  // Faced along the last stretch, toward -z.
  expectNear(camera->transform().forward(), Vec3(0, 0, -1), 0.05f);
}

TEST_F(PathTween, WithoutMoveToPathStartsAtTheFirstWaypoint) {
  // Far from the route, so that an approach would show: the call itself puts the camera on the
  // first waypoint, without a frame.
  GameObject* camera = make("Camera", Vec3(-50, 0, 0));
  Tween::moveToPath(*camera, "CamCarSelection", {.moveToPath = false});
  expectNear(camera->transform().position(), Vec3(0, 0, 10));
}

TEST_F(PathTween, UnknownPathOrOneWithoutWaypointsIsRefused) {
  GameObject* camera = make("Camera");
  EXPECT_FALSE(Tween::moveToPath(*camera, "NoSuchPath"));
  EXPECT_TRUE(logged("[error] tween moveToPath on 'Camera': no path named 'NoSuchPath' in the scene"));
  // Found by name, but without children to act as waypoints; this is refused with its own message,
  // apart from an unknown name.
  make("Empty");
  EXPECT_FALSE(Tween::moveToPath(*camera, "Empty"));
  EXPECT_TRUE(logged("[error] tween path 'Empty' for 'Camera' has no waypoints"));
  EXPECT_EQ(Tween::count(*camera), 0);
}

TEST_F(TweenValues, RequestsThatCannotRunAreRefusedWithTheObjectNamed) {
  GameObject* go = make("Panel");
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(Tween::moveTo(*go, {.x = nan}));
  EXPECT_TRUE(logged("[error] tween moveTo on 'Panel': time, delay and coordinates must be finite numbers"));
  EXPECT_FALSE(Tween::scaleTo(*go, TweenArgs{}));
  EXPECT_TRUE(logged("[error] tween scaleTo on 'Panel': no coordinate given"));
  EXPECT_FALSE(Tween::fadeTo(*go, nan));
  EXPECT_TRUE(logged("[error] tween fadeTo on 'Panel': the alpha must be a finite number"));
  EXPECT_EQ(Tween::count(*go), 0);

  // A negative time is read as 0: the move happens at once.
  EXPECT_TRUE(Tween::moveTo(*go, Vec3(2, 0, 0), {.time = -1}));
  EXPECT_TRUE(logged("[warning] tween moveTo on 'Panel': a negative time or delay is read as 0"));
  EXPECT_FLOAT_EQ(go->transform().position().x, 2);
}

TEST_F(TweenValues, TemplatesAreNotTweened) {
  world.addTemplate("Marker", R"({"objects": [{"id": 1, "name": "Marker"}]})");
  GameObject* tmpl = world.loadTemplate("Marker");
  ASSERT_NE(tmpl, nullptr);
  EXPECT_FALSE(Tween::moveTo(*tmpl, Vec3(1, 0, 0)));
  EXPECT_TRUE(logged("[error] tween moveTo on 'Marker': a template cannot be tweened"));
  // The refusal leaves no animation component behind on the template.
  EXPECT_EQ(tmpl->getComponent<TweenAnimation>(), nullptr);
}

TEST_F(TweenValues, SceneDataSetsUpAnAnimationThatPlaysOnItsFirstFrame) {
  world.addScene("Traffic", R"({"objects": [
    {"id": 1, "name": "Bus", "position": [0, 0, 0], "components": [
      {"type": "TweenAnimation", "fields": {"type": "moveTo", "value": [0, 2, 0], "time": 1,
        "easeType": "linear", "loopType": "pingPong"}}]}]})");
  ASSERT_EQ(world.loadSceneNow("Traffic").error(), "");
  GameObject* bus = world.find("Bus");
  quarters(3);  // the first frame starts the tween, two more move it
  EXPECT_FLOAT_EQ(bus->transform().position().y, 1);
  // Counting from the tween's start, 1.5 s have passed: up to 2 in the first second, then half of
  // the way down. The ping-pong goes on, hence the count of 1.
  quarters(4);
  EXPECT_FLOAT_EQ(bus->transform().position().y, 1) << "on its way back";
  EXPECT_EQ(Tween::count(*bus), 1);
}

TEST_F(TweenValues, SceneDataWithAnUnknownEaseNameIsRefusedNamingTheField) {
  world.addScene("Bad", R"({"objects": [{"id": 1, "name": "Bus", "components": [
      {"type": "TweenAnimation", "fields": {"type": "moveTo", "easeType": "easeOutWobble"}}]}]})");
  const std::string err = world.loadSceneNow("Bad").error();
  EXPECT_NE(err.find("field 'easeType'"), std::string::npos) << err;
  EXPECT_NE(err.find("'easeOutWobble' is not the name of an ease type"), std::string::npos) << err;
}

}  // namespace
}  // namespace rl::test
