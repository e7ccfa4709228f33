// Trigger and collision hooks: the vehicle's two tagged colliders, teleports,
// and objects destroyed or hidden while inside a trigger.
#include <algorithm>

#include "physics/physics_fixture.h"

namespace rl::test {
namespace {

// Destroys its own object on the first trigger contact, as collectables do.
class DestroyOnEnter final : public Component {
 public:
  // Counts before destroying, so the call is on record whatever happens to the component next. The
  // destroy comes from inside the contact callback, while the step that found the contact is still
  // running.
  void onTriggerEnter(Collider&) override {
    ++s_calls;
    destroy(&gameObject());
  }
  static inline int s_calls = 0;  // outlives the component
};

// Knocks its object loose when the vehicle hits it, as a barrier gate does.
class LooseOnHit final : public Component {
 public:
  void onCollisionEnter(Collision& c) override {
    // Either vehicle collider may strike first, so both tags count. Contacts with anything else
    // must not loosen the object or raise the count.
    if (c.tag() != "Player" && c.tag() != "PlayerBody") return;
    Rigidbody* rb = getComponent<Rigidbody>();
    // Only the first hit adds a body; later hits find it and reuse it.
    if (!rb) rb = gameObject().addComponent<Rigidbody>();
    // Zero lies below the allowed mass: the collision test expects to read back
    // Rigidbody::kMinMass.
    rb->setMass(0);
    ++hits;
  }
  int hits = 0;
};

// The four recorders belong to the scene SetUp loads. A test that calls load again attaches
// recorders of its own instead of using these pointers.
class TriggerTest : public PhysicsTest {
 protected:
  // The vehicle at the origin and a trigger volume "Gate" across its path.
  void SetUp() override {
    // The gate lies straight ahead at z 25, while the pad at (60, 60) is far off that line, so
    // only a teleport brings the vehicle there.
    load(groundScene(vehicleEntries() + "," + box(200, "Gate", "Gate", {0, 1.5f, 25}, {8, 4, 2}, true) + "," +
                     box(201, "Pad", "Pad", {60, 1.5f, 60}, {8, 4, 8}, true)));
    gate = world.find("Gate")->addComponent<ContactRecorder>();
    pad = world.find("Pad")->addComponent<ContactRecorder>();
    root = car()->addComponent<ContactRecorder>();
    body = world.find("Body")->addComponent<ContactRecorder>();
    // Lets the vehicle settle without input, with the recorders already listening and the gate
    // still well ahead.
    drive(0, 0, 30);
  }
  // Velocity is cleared so that the vehicle stays where it is put, and the single step is what
  // makes the physics notice the new contacts.
  void parkOnPad() {
    car()->transform().setPosition({60, 0.35f, 60});
    carBody()->setVelocity({0, 0, 0});
    steps(1);
  }
  ContactRecorder* gate = nullptr;
  ContactRecorder* pad = nullptr;
  ContactRecorder* root = nullptr;
  ContactRecorder* body = nullptr;
};

TEST_F(TriggerTest, DrivingThroughGivesEnterAndExitForBothVehicleColliders) {
  drive(0, 1, 250);
  // Proves the vehicle is well past the gate at z 25; otherwise missing exits would only mean that
  // it had not driven far enough.
  ASSERT_GT(car()->transform().position().z, 40);
  // The trigger hears each collider once, with its tag.
  EXPECT_EQ(gate->count("enter Player"), 1);
  EXPECT_EQ(gate->count("enter PlayerBody"), 1);
  EXPECT_EQ(gate->count("exit Player"), 1);
  EXPECT_EQ(gate->count("exit PlayerBody"), 1);
  // Two tags times enter and exit make four, so no repeat and no other object's tag slipped in.
  EXPECT_EQ(gate->events.size(), 4u);
  for (const char* tag : {"Player", "PlayerBody"}) {
    // Order is checked per tag only: the two colliders may interleave, for example both entering
    // before either leaves.
    auto enter = std::find(gate->events.begin(), gate->events.end(), std::string("enter ") + tag);
    auto exit = std::find(gate->events.begin(), gate->events.end(), std::string("exit ") + tag);
    EXPECT_LT(enter, exit) << tag;
  }
  // The colliders' own objects hear it too; the body's object hears its
  // child collider as well.
  EXPECT_EQ(body->events, (std::vector<std::string>{"enter Gate", "exit Gate"}));
  // Two, one for its own collider and one for the child's. Both read the same because a recorder
  // writes the other side's tag.
  EXPECT_EQ(root->count("enter Gate"), 2);
  EXPECT_EQ(root->count("exit Gate"), 2);
}

TEST_F(TriggerTest, TeleportIntoTriggerEntersOnTheNextStep) {
  car()->transform().setPosition({60, 0.35f, 60});
  carBody()->setVelocity({0, 0, 0});
  // Moving the transform reports nothing by itself; contacts are found during a step.
  EXPECT_TRUE(pad->events.empty());
  steps(1);
  EXPECT_EQ(pad->count("enter Player"), 1);
  EXPECT_EQ(pad->count("enter PlayerBody"), 1);
  steps(20);
  EXPECT_EQ(pad->events.size(), 2u);  // staying inside adds nothing
  car()->transform().setPosition({0, 0.35f, 0});
  steps(1);
  EXPECT_EQ(pad->count("exit Player"), 1);
  EXPECT_EQ(pad->count("exit PlayerBody"), 1);
}

// Hiding one side sends exits to the side that remains, one per vehicle collider, while destroying
// it sends none. The hidden side hears nothing itself.
TEST_F(TriggerTest, HidingOrDestroyingEitherSideInsideIsSafe) {
  enum Action { HideCar, DestroyCar, HideTrigger, DestroyTrigger };
  struct Case {
    Action action;
    std::vector<std::string> padAfter;  // what the trigger hears after the action
    std::vector<std::string> rootAfter;
  };
  const Case cases[] = {
      {HideCar, {"exit Player", "exit PlayerBody"}, {}},
      {DestroyCar, {}, {}},
      {HideTrigger, {}, {"exit Pad", "exit Pad"}},
      {DestroyTrigger, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.action));
    load(groundScene(vehicleEntries() + "," + box(201, "Pad", "Pad", {60, 1.5f, 60}, {8, 4, 8}, true)));
    // A Ref turns empty when its component is destroyed, which the checks below rely on; a plain
    // pointer would dangle in the two destroy cases.
    Ref<ContactRecorder> padRec = world.find("Pad")->addComponent<ContactRecorder>();
    Ref<ContactRecorder> rootRec = car()->addComponent<ContactRecorder>();
    parkOnPad();
    // Both enters must have arrived before the action, or an empty list afterwards would prove
    // nothing. Clearing then leaves just what the action causes.
    ASSERT_EQ(padRec->events.size(), 2u);
    padRec->events.clear();
    rootRec->events.clear();
    switch (c.action) {
      case HideCar: car()->setActive(false); break;
      case DestroyCar: destroy(car()); break;
      case HideTrigger: world.find("Pad")->setActive(false); break;
      case DestroyTrigger: destroy(world.find("Pad")); break;
    }
    steps(3);
    if (padRec) {
      EXPECT_EQ(padRec->events, c.padAfter);
    }
    if (rootRec) {
      EXPECT_EQ(rootRec->events, c.rootAfter);
    }
    // No pair may stay on record once one side is hidden or destroyed, whichever side it was.
    EXPECT_EQ(world.service<PhysicsBackend>()->touchingPairs(), 0u);
  }
}

TEST_F(TriggerTest, TriggerOnTheVehicleIgnoresItsOwnCollidersAndSeesOtherBodies) {
  GameObject* sensor = world.createObject("Sensor", &car()->transform());
  sensor->transform().setLocalPosition({0, 1, 4});
  auto* box = sensor->addComponent<BoxCollider>();
  box->setSize({3, 2, 6});
  box->setTrigger(true);
  auto* rec = sensor->addComponent<ContactRecorder>();
  GameObject* ball = world.createObject("Ball");
  ball->setTag("Ball");
  ball->transform().setPosition({0, 0.5f, 12});
  ball->addComponent<SphereCollider>();
  ball->addComponent<Rigidbody>()->setMass(5);
  // At rest the sensor overlaps nothing it should report: it rides on the vehicle, and the ball at
  // z 12 is still out of reach.
  steps(20);
  EXPECT_TRUE(rec->events.empty());
  drive(0, 0.5f, 100);  // the sensor, carried ahead of the vehicle, reaches the ball
  EXPECT_GE(rec->count("enter Ball"), 1);
  EXPECT_EQ(rec->count("enter Player") + rec->count("enter PlayerBody") + rec->count("enter Gate"), 0);
}

TEST_F(TriggerTest, TriggerThatDestroysItselfOnEnterStaysSafe) {
  // The counter is static, so a repeated run in the same process would otherwise start from the
  // old total.
  DestroyOnEnter::s_calls = 0;
  world.find("Pad")->addComponent<DestroyOnEnter>();
  Ref<GameObject> padObject = world.find("Pad");
  parkOnPad();
  // Two vehicle colliders arrive, but the first contact already destroys the pad, so the test does
  // not insist on a second call.
  EXPECT_GE(DestroyOnEnter::s_calls, 1);
  steps(5);
  EXPECT_FALSE(padObject);
  EXPECT_EQ(body->count("enter Pad"), 1);
  // Destruction ends the contact silently, as in the DestroyTrigger case above.
  EXPECT_EQ(body->count("exit Pad"), 0);
}

TEST_F(TriggerTest, CollisionReportsTheOtherColliderAndARuntimeBodyMovesFreely) {
  load(groundScene(vehicleEntries() + "," +
                   box(300, "Barrier", "Obstacle", {0, 1.0f, 20}, {3, 1, 0.3f}, false)));
  auto* loose = world.find("Barrier")->addComponent<LooseOnHit>();
  auto* wall = world.find("Barrier")->addComponent<ContactRecorder>();
  auto* carRec = car()->addComponent<ContactRecorder>();
  drive(0, 0, 30);
  // Taken after settling, so that the distance below measures the knock alone.
  const Vec3 start = world.find("Barrier")->transform().position();
  drive(0, 1, 200);
  EXPECT_GE(loose->hits, 1);
  EXPECT_GE(wall->count("hit Player") + wall->count("hit PlayerBody"), 1);
  EXPECT_GE(carRec->count("hit Obstacle"), 1);
  // Looked up only now because the barrier has no body until LooseOnHit adds one at the first hit.
  Rigidbody* rb = world.find("Barrier")->getComponent<Rigidbody>();
  ASSERT_NE(rb, nullptr);
  EXPECT_FLOAT_EQ(rb->mass(), Rigidbody::kMinMass);
  EXPECT_GT(math::distance(world.find("Barrier")->transform().position(), start), 1.0f);
  EXPECT_GT(kit()->currentSpeed(), 5);  // the light barrier does not stop the vehicle
}

}  // namespace
}  // namespace rl::test
