// Traffic vehicles on their path: held and resumed by the distance to the
// player's vehicle, stopped for good when hit, and quiet without a mover.
#include <vector>

#include "platform/pathmover.h"
#include "platform/tween.h"
#include "world/car_ai_movement_controller.h"
#include "world_props_fixture.h"

namespace rl::test {
namespace {

using State = PathMoverState;

class TrafficTest : public WorldPropsTest {
 protected:
  void SetUp() override {
    WorldPropsTest::SetUp();
    GameObject* route = object("Route1");
    // The route is 2000 m long and a vehicle covers 0.1 m a frame, so no test here comes near its
    // end.
    for (Vec3 p : {Vec3(0, 0, 0), Vec3(2000, 0, 0)}) object("Waypoint", "Untagged", p, route);
    player = object("PlayerCar", "Player", Vec3(0, 0, 500));
  }
  // A traffic vehicle at the start of the route, 0.1 m a frame along +x,
  // with a long scaling tween as its tween animation.
  CarAIMovementController* vehicle(bool withMover = true, bool withAnimation = true) {
    GameObject* go = object("TrafficCar");
    if (withMover) {
      auto* m = go->addComponent<PathMover>();
      m->pathName = "Route1";
      m->speed = 6;
      // A straight route keeps the vehicle on the x axis, so its progress can be read from x
      // alone.
      m->curved = false;
      m->startOnLoad = true;
    }
    // The tween lasts 1000 s so that it cannot end during a test. An animation that is gone was
    // therefore destroyed, not finished.
    if (withAnimation) Tween::scaleTo(*go, Vec3(2), {.time = 1000, .ease = EaseType::Linear});
    // The controller goes on last, when the mover and the animation it works with are already
    // there.
    return go->addComponent<CarAIMovementController>();
  }
  // One frame with the player `d` metres to the side of the vehicle.
  void frameAt(CarAIMovementController* car, float d) {
    // The player is placed from the vehicle's position before the frame. The tests expect `dis` to
    // equal `d`, so the controller has to measure before the mover takes its 0.1 m step.
    player->transform().setPosition(car->transform().position() + Vec3(0, 0, d));
    frames(1, 1.0f / 60.0f);
  }
  static State mover(CarAIMovementController* car) { return car->getComponent<PathMover>()->state(); }
  static TweenAnimation* animation(CarAIMovementController* car) { return car->getComponent<TweenAnimation>(); }

  GameObject* player = nullptr;
};

// The limits are strict: closer than 10 waits, farther than 10 goes on, beyond 50 is held as
// inactive, and an inactive vehicle closer than 100 becomes active again. At exactly 10 or 100
// nothing changes.
TEST_F(TrafficTest, HoldsAndResumesByDistance) {
  struct Case {
    const char* what;
    std::vector<float> distances;  // one frame each, the first is the vehicle's first frame
    // `pause` alone does not tell whether the mover stands still. It is true in the first row
    // while the vehicle moves, and false beyond 50 while the mover is held.
    bool animating, pause;
    State state;
  };
  // Several rules can act in one frame. In {30, 5, 60} the last frame first lets the waiting
  // vehicle go, as 60 is over 10, then holds it, as 60 is over 50. That leaves `pause` false and
  // the state Paused.
  const Case cases[] = {
      {"first frame close: counted as held already, goes on", {5}, true, true, State::Moving},
      {"made close, the player leaves and comes back: waits", {5, 15, 5}, true, true, State::Paused},
      {"first frame in range: goes on", {30}, true, false, State::Moving},
      {"first frame far: resumed, then held", {75}, false, false, State::Paused},
      {"player comes closer than 10: waits", {30, 5}, true, true, State::Paused},
      {"player moves away to 15: goes on", {30, 5, 15}, true, false, State::Moving},
      {"exactly 10 leaves a moving vehicle moving", {30, 10}, true, false, State::Moving},
      {"exactly 10 leaves a waiting vehicle waiting", {30, 5, 10}, true, true, State::Paused},
      {"beyond 50: held and inactive", {30, 60}, false, false, State::Paused},
      {"waiting, then far: let go and held in one frame", {30, 5, 60}, false, false, State::Paused},
      {"inactive, closer than 100: active and moving", {30, 150, 99}, true, false, State::Moving},
      {"inactive at exactly 100: stays held", {30, 150, 100}, false, false, State::Paused},
      {"inactive, then close: moving until the next frame", {30, 150, 5}, true, false, State::Moving},
      {"inactive, then close for two frames: waits", {30, 150, 5, 5}, true, true, State::Paused},
  };
  for (const Case& c : cases) {
    // Each row needs a new vehicle, because the first frame behaves differently from later ones at
    // the same distance.
    CarAIMovementController* car = vehicle();
    for (float d : c.distances) frameAt(car, d);
    EXPECT_EQ(car->_isAnimating, c.animating) << c.what;
    EXPECT_EQ(car->_isPause, c.pause) << c.what;
    EXPECT_EQ(mover(car), c.state) << c.what;
    EXPECT_FLOAT_EQ(car->dis, c.distances.back()) << c.what;
    destroy(&car->gameObject());
    frames(1);
  }
}

// Between 50 and 100 both the rule that holds and the one that reactivates apply. Each frame
// undoes the one before: active at 75 is held, inactive at 75 is set moving.
TEST_F(TrafficTest, HeldVehicleStandsStillAndAlternatesBetween50And100) {
  CarAIMovementController* car = vehicle();
  frameAt(car, 30);
  frameAt(car, 5);
  const Vec3 held = car->transform().position();
  for (int i = 0; i < 20; ++i) frameAt(car, 5);
  EXPECT_EQ(car->transform().position(), held);
  frameAt(car, 15);
  frameAt(car, 15);
  // Two frames at 6 m/s make 0.2 m, so a limit of 0.15 m needs movement in both, the frame of the
  // resume included.
  EXPECT_GT(car->transform().position().x, held.x + 0.15f) << "goes on from where it waited";

  for (int i = 0; i < 6; ++i) {
    frameAt(car, 75);
    EXPECT_EQ(car->_isAnimating, i % 2 == 1) << "frame " << i;
    EXPECT_EQ(mover(car), i % 2 ? State::Moving : State::Paused) << "frame " << i;
  }
}

// Waiting stops the mover and disables the animation, but resuming by distance restarts only the
// mover. EnableMovement brings back both, and starts the route over instead of going on from the
// current place.
TEST_F(TrafficTest, TweenAnimationStaysHeldAfterAResumeUntilMovementIsEnabled) {
  CarAIMovementController* car = vehicle();
  frameAt(car, 30);
  ASSERT_NE(animation(car), nullptr);
  EXPECT_TRUE(animation(car)->enabled());
  frameAt(car, 5);
  EXPECT_FALSE(animation(car)->enabled());
  frameAt(car, 15);
  EXPECT_EQ(mover(car), State::Moving);
  EXPECT_FALSE(animation(car)->enabled()) << "resuming the mover leaves the animation held";

  frameAt(car, 30);
  // sendMessage returns how many receivers handled the message, so 1 means the controller took it.
  EXPECT_EQ(car->gameObject().sendMessage("EnableMovement"), 1);
  EXPECT_TRUE(animation(car)->enabled());
  EXPECT_EQ(mover(car), State::Moving);
  EXPECT_FLOAT_EQ(car->transform().position().x, 0) << "a start begins at the first waypoint";

  car->gameObject().sendMessage("DisableMovement");
  // Idle, unlike Paused, is a full stop: the distance rule does not resume it.
  EXPECT_EQ(mover(car), State::Idle);
  // The animation is only gone once the frame has ended.
  frames(1);
  EXPECT_EQ(animation(car), nullptr) << "the animation is destroyed";
  EXPECT_FALSE(car->_isCollision) << "a disabled vehicle is not a hit one";
}

TEST_F(TrafficTest, HitVehicleStaysWhereItIsWhateverThePlayerDoes) {
  CarAIMovementController* car = vehicle();
  frameAt(car, 30);
  frameAt(car, 30);
  EXPECT_EQ(car->gameObject().sendMessage("OnCarhit"), 1);
  EXPECT_TRUE(car->_isCollision);
  EXPECT_EQ(mover(car), State::Idle);
  const Vec3 hitAt = car->transform().position();
  const float lastDistance = car->dis;
  // The distances touch each rule in turn: wait, go on, hold, stay inactive, reactivate, in range.
  // Each is given two frames because some changes show only in the second.
  for (float d : {5.0f, 15.0f, 75.0f, 150.0f, 99.0f, 30.0f}) {
    frameAt(car, d);
    frameAt(car, d);
  }
  // Asking for a resume directly must not move a hit vehicle either.
  car->gameObject().sendMessage("resumeMovement");
  frames(10);
  EXPECT_EQ(car->transform().position(), hitAt);
  EXPECT_EQ(mover(car), State::Idle);
  EXPECT_EQ(animation(car), nullptr);
  EXPECT_FLOAT_EQ(car->dis, lastDistance) << "no more distance checks";

  // A start that a scene event asks for still runs; the distance rule stays off.
  car->EnableMovement();
  EXPECT_EQ(mover(car), State::Moving);
  // Five metres would make an unhit vehicle wait.
  frameAt(car, 5);
  EXPECT_EQ(mover(car), State::Moving) << "a hit vehicle no longer waits for the player";
  EXPECT_FLOAT_EQ(car->dis, lastDistance);
}

TEST_F(TrafficTest, VehicleWithoutMoverOrAnimationTakesEveryOperationQuietly) {
  // Each pass leaves out one of the two parts: first the mover, then the animation.
  for (bool withMover : {false, true}) {
    CarAIMovementController* car = vehicle(withMover, !withMover);
    // A Ref turns false once its object is destroyed, so the last check can be made without using
    // a dangling pointer.
    Ref<GameObject> go = &car->gameObject();
    for (float d : {5.0f, 15.0f, 75.0f, 99.0f}) frameAt(car, d);
    for (const char* op : {"PauseMovement", "resumeMovement", "EnableMovement", "DisableMovement", "OnCarhit"})
      EXPECT_EQ(go->sendMessage(op), 1) << op;
    frames(2);
    EXPECT_EQ(errorCount(), 0u) << logLines().back();
    go->sendMessage("deleteHumoid");
    EXPECT_TRUE(go) << "removed at the end of the frame";
    frames(1);
    EXPECT_FALSE(go);
  }
}

TEST_F(TrafficTest, WithoutAPlayerTheVehicleSaysSoAndKeepsItsPath) {
  // The removal is completed by a frame before the vehicle is created, so that its search by tag
  // finds nobody.
  world.destroy(player);
  frames(1);
  CarAIMovementController* car = vehicle();
  frames(30);
  EXPECT_TRUE(logged("[error] CarAIMovementController on 'TrafficCar': no object tagged \"Player\""));
  // A count of 1 after 30 frames shows the message is not repeated every frame.
  EXPECT_EQ(world.log().count("[error] CarAIMovementController on 'TrafficCar': no object tagged \"Player\""), 1u);
  EXPECT_EQ(mover(car), State::Moving);
  EXPECT_TRUE(car->_isAnimating);
}

// Stands in for the scene event that reports a hit by the player's vehicle.
class HitByPlayer final : public Component {
 public:
  // Sends to its own object, so it has to sit on the same one as the controller.
  void onCollisionEnter(Collision& c) override {
    if (c.tag() == "Player" || c.tag() == "PlayerBody") gameObject().sendMessage("OnCarhit");
  }
};

TEST_F(TrafficTest, PlayersVehicleRunsIntoAWaitingVehicleThatThenStaysPut) {
  // The loaded scene brings its own player's vehicle, and the placeholder from SetUp would be a
  // second object with the tag "Player".
  world.destroy(player);
  frames(1);
  load(groundScene(vehicleEntries() + R"(,
    {"id":200,"name":"Route2"},
    {"id":201,"name":"From","parent":200,"position":[0,0.9,20]},
    {"id":202,"name":"To","parent":200,"position":[0,0.9,400]},
    {"id":203,"name":"TrafficCar","tag":"Traffic","position":[0,0.9,20],"components":[
      {"type":"Rigidbody","fields":{"isKinematic":true}},
      {"type":"BoxCollider","fields":{"size":[1.8,1.4,4]}},
      {"type":"PathMover","fields":{"pathName":"Route2","speed":3,"curved":false,"startOnLoad":true}},
      {"type":"CarAIMovementController"}]})"));
  GameObject* traffic = world.find("TrafficCar");
  traffic->addComponent<HitByPlayer>();
  auto* car = traffic->getComponent<CarAIMovementController>();
  drive(0, 0, 20);
  EXPECT_EQ(mover(car), State::Moving) << "the player is 20 m behind";
  int waitingFrames = 0;
  // Driven a step at a time, so that the wait is checked all the way up to the hit.
  for (int i = 0; i < 600 && !car->_isCollision; ++i) {
    drive(0, 1, 1);
    // The half metre below the limit of 10 keeps the check clear of the changeover. Frames after
    // the hit are left out because the mover is then Idle, not Paused.
    if (!car->_isCollision && car->dis < 9.5f) {
      EXPECT_EQ(mover(car), State::Paused) << "waits once the player is close";
      ++waitingFrames;
    }
  }
  ASSERT_TRUE(car->_isCollision) << "the player's vehicle reached it";
  // Without this the test could pass with the check inside the loop never made.
  EXPECT_GT(waitingFrames, 0);
  EXPECT_EQ(mover(car), State::Idle);
  const Vec3 hitAt = traffic->transform().position();
  drive(0, 1, 100);   // pushing against it
  drive(0, -1, 250);  // backing away beyond 10 m
  // Measured from the transforms, since `dis` is no longer updated after a hit. Beyond 10 m a
  // vehicle that was merely waiting would have driven on.
  EXPECT_GT(math::distance(car->transform().position(), car->_lookAtTransform->position()), 10);
  EXPECT_EQ(traffic->transform().position(), hitAt);
  EXPECT_EQ(mover(car), State::Idle);
}

}  // namespace
}  // namespace rl::test
