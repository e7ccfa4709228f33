// Rigid bodies: drag, the kinematic flag, bodies added at run time, static
// colliders moved by their transform, and a paused game.
#include <cmath>

#include "physics/physics_fixture.h"

namespace rl::test {
namespace {

class BodyTest : public PhysicsTest {
 protected:
  // A free ball without gravity far above the ground.
  Rigidbody* ball(Vec3 pos = {0, 50, 0}, float drag = 0) {
    GameObject* g = world.createObject("Ball");
    g->setTag("Ball");
    g->transform().setPosition(pos);
    g->addComponent<SphereCollider>();
    auto* rb = g->addComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setDrag(drag);
    return rb;
  }
};

TEST_F(BodyTest, DragTakesItsShareOfVelocityEachStepAndNeverReverses) {
  struct Case {
    float drag;
    float keepPerStep;
  };
  // The kept share is 1 - drag * 0.02, floored at 0. Drag 5 keeps 1 - 0.1 = 0.9; drag 500 would
  // give 1 - 10 = -9, so the floor is what stops the ball from being thrown backwards.
  const Case cases[] = {{0, 1}, {0.1f, 0.998f}, {1, 0.98f}, {5, 0.9f}, {50, 0}, {500, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drag);
    load(groundScene());
    Rigidbody* rb = ball({0, 50, 0}, c.drag);
    rb->setVelocity({10, 0, 0});
    for (int n = 1; n <= 50; ++n) {
      steps(1);
      const float expected = 10 * std::pow(c.keepPerStep, float(n));
      ASSERT_NEAR(rb->velocity().x, expected, 1e-3f * 10 + 1e-3f * expected) << "step " << n;
      // Checked apart from the line above, whose tolerance of 0.01 would let a slightly negative
      // speed pass.
      ASSERT_GE(rb->velocity().x, 0);
    }
  }
}

TEST_F(BodyTest, RisingDragStopsAMovingVehicleQuicklyAndSmoothly) {
  load(groundScene(vehicleEntries()));
  drive(0, 1, 120);
  // The braking below proves little unless the vehicle is really moving first.
  ASSERT_GT(kit()->currentSpeed(), 12);
  float last = kit()->currentSpeed();
  int stoppedAt = -1;
  for (int i = 0; i < 250 && stoppedAt < 0; ++i) {
    // The hand brake: +0.5 drag every frame while the vehicle moves.
    carBody()->setDrag(carBody()->drag() + 0.5f);
    drive(0, 0, 1);
    const float s = kit()->currentSpeed();
    // Slows without a jolt and does not roll back beyond the settling of
    // the suspension.
    if (s > 0.5f) {
      // Below 0.5 the suspension may rock the speed up and down a little, so the steady fall is
      // only required above it.
      EXPECT_LE(s, last + 1e-3f) << "step " << i;
    }
    EXPECT_GE(s, -0.05f) << "step " << i;
    EXPECT_GT(car()->transform().up().y, 0.95f);
    last = s;
    // The absolute value lets a tiny backward roll count as stopped too. The limit works out at
    // 0.05 / 2.237, about 0.022.
    if (std::fabs(s) * 2.237f <= 0.05f) stoppedAt = i;
  }
  EXPECT_GE(stoppedAt, 0);
  // Drag starts at 0.1 and gains 0.5 per step, so after 100 steps it is about 50. At that value a
  // single 0.02 s step removes the whole velocity, which leaves some margin before 150.
  EXPECT_LT(stoppedAt, 150);  // under 3 s
  carBody()->setDrag(0.1f);
  EXPECT_FLOAT_EQ(carBody()->drag(), 0.1f);
}

TEST_F(BodyTest, KinematicStopsABodyWhereItIs) {
  load(groundScene());
  Rigidbody* rb = ball();
  rb->setVelocity({5, 0, 0});
  steps(10);
  // 10 steps of 0.02 s at 5 m/s make 1 m.
  EXPECT_NEAR(rb->transform().position().x, 1.0f, 1e-3f);
  rb->setKinematic(true);
  // Taken after the switch and before any step, so a body that coasts on for even one step fails
  // the exact comparison.
  const Vec3 held = rb->transform().position();
  steps(20);
  EXPECT_EQ(rb->transform().position(), held);
  EXPECT_EQ(rb->velocity(), Vec3(0, 0, 0));
  rb->setKinematic(false);
  steps(5);
  EXPECT_EQ(rb->transform().position(), held);  // let go, it starts at rest
}

// Held traffic rests outside the step's work; it must still be hit where it stands, and push
// and be hit again once it drives on.
TEST_F(BodyTest, AKinematicBodyHeldStillIsHitAndPushesAgainOnceItMoves) {
  load(groundScene(box(10, "Traffic", "Traffic", {0, 1, 0}, {2, 2, 4}, false,
                       R"({"type":"Rigidbody","fields":{"isKinematic":true,"useGravity":false}})")));
  GameObject* traffic = world.find("Traffic");
  auto* recorder = traffic->addComponent<ContactRecorder>();
  steps(30);  // held long enough to rest
  Rigidbody* rb = ball({-6, 1, 0});
  rb->gameObject().setTag("Ball");
  rb->setVelocity({4, 0, 0});
  steps(60);
  EXPECT_EQ(recorder->count("hit Ball"), 1) << "a resting vehicle is still hit";
  EXPECT_LT(rb->transform().position().x, -1.4f) << "and still blocks";
  EXPECT_EQ(traffic->transform().position(), Vec3(0, 1, 0));

  // It drives on into the ball, now at rest beside it: the ball is pushed along.
  rb->setVelocity({0, 0, 0});
  steps(30);
  const float before = rb->transform().position().x;
  for (int i = 0; i < 40; ++i) {
    traffic->transform().setPosition(traffic->transform().position() + Vec3(-0.1f, 0, 0));
    steps(1);
  }
  EXPECT_LT(rb->transform().position().x, before - 2.5f);
  EXPECT_LT(rb->velocity().x, -2.0f) << "pushed at the vehicle's speed, 5 m/s";
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({-4, 1, 30}, {0, 0, -1}, 100, &hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Traffic") << "found where it went";
  EXPECT_NEAR(hit.point.z, 2.0f, 1e-3f);
}

TEST_F(BodyTest, ShowcaseVehicleStopsWhenMadeKinematicWithWheelsDisabled) {
  load(groundScene(vehicleEntries()));
  drive(0, 1, 100);
  carBody()->setKinematic(true);
  for (const char* tag : {"BackLeft", "BackRight", "FrontLeft", "FrontRight"})
    world.findWithTag(tag)->getComponent<VehicleWheel>()->setEnabled(false);
  // The throttle stays fully on after this point, so the position holds only if neither the old
  // speed nor the drive reaches the body.
  const Vec3 held = car()->transform().position();
  drive(0, 1, 50);
  EXPECT_EQ(car()->transform().position(), held);
  EXPECT_FALSE(kit()->anyWheelOnGround());
  EXPECT_EQ(kit()->currentSpeed(), 0);
}

TEST_F(BodyTest, DisabledWheelsGiveNoSuspensionOrDrive) {
  load(groundScene(vehicleEntries()));
  drive(0, 0, 30);
  // The 30 idle steps let the suspension settle, so this is the height at which the wheels carry
  // the car.
  const float rideHeight = car()->transform().position().y;
  for (VehicleWheel* w : kit()->wheels()) w->setEnabled(false);
  drive(0, 1, 100);
  EXPECT_FALSE(kit()->anyWheelOnGround());
  // The root box is 0.5 high and centred 0.2 above the origin, so its underside is 0.05 below it.
  // Without wheels the origin therefore comes down to roughly 0.05 above the ground.
  EXPECT_LT(car()->transform().position().y, rideHeight - 0.2f);  // sits on its body
  EXPECT_LT(std::fabs(kit()->currentSpeed()), 0.2f);
}

TEST_F(BodyTest, BodyAddedAtRunTimeToAStaticObjectFalls) {
  load(groundScene(box(10, "Gate", "Gate", {0, 5, 0}, {2, 1, 0.2f}, false)));
  GameObject* gate = world.find("Gate");
  steps(10);
  // A collider without a body is static, so gravity leaves it exactly in place.
  EXPECT_EQ(gate->transform().position().y, 5);
  Rigidbody* rb = gate->addComponent<Rigidbody>();
  rb->setMass(0);
  // A mass of 0 is raised to the minimum instead of being stored, and the body must still fall
  // normally with it.
  EXPECT_FLOAT_EQ(rb->mass(), Rigidbody::kMinMass);
  steps(25);
  // 25 steps are half a second. Under earth gravity that gives a drop of about 1.2 m and a speed
  // near 4.9 m/s, past both limits.
  EXPECT_LT(gate->transform().position().y, 4.0f);
  EXPECT_LT(rb->velocity().y, -3.0f);
  steps(200);
  Vec3 lo, hi;
  // The gate is thin and may topple, so its centre height is not predictable. The lowest point of
  // its bounds is at ground level whichever side it lies on.
  gate->getComponent<BoxCollider>()->bounds(lo, hi);
  EXPECT_NEAR(lo.y, 0, 0.06f);  // rests on the ground
  EXPECT_LT(glm::length(rb->velocity()), 0.05f);
}

TEST_F(BodyTest, StaticColliderMovedByItsTransformMovesInPhysics) {
  load(groundScene(box(10, "Traffic", "Traffic", {10, 1, 0}, {2, 2, 4}, false) + "," +
                   box(11, "Zone", "Zone", {-30, 1, 0}, {4, 4, 4}, true)));
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({0, 1, 0}, {1, 0, 0}, 100, &hit));
  // The box is 2 wide and centred at x = 10, so its near face is at 9.
  EXPECT_NEAR(hit.distance, 9, 1e-3f);
  EXPECT_EQ(hit.collider->gameObject().name(), "Traffic");
  world.find("Traffic")->transform().setPosition({20, 1, 0});
  // No step runs between the move and this ray, so the query itself has to see the new transform.
  ASSERT_TRUE(Physics::raycast({0, 1, 0}, {1, 0, 0}, 100, &hit));
  EXPECT_NEAR(hit.distance, 19, 1e-3f);

  // A trigger carried onto a resting body finds it on the next step.
  Rigidbody* rb = ball({0, 50, 0});
  auto* rec = rb->gameObject().addComponent<ContactRecorder>();
  // The ball first settles into the simulation away from the zone, so the contact can only come
  // from the zone's move.
  steps(2);
  world.find("Zone")->transform().setPosition({0, 50, 0});
  steps(1);
  EXPECT_EQ(rec->events, std::vector<std::string>{"enter Zone"});
}

TEST_F(BodyTest, IgnoredLayersPassThroughEachOther) {
  load(groundScene(box(10, "Shelf", "Shelf", {0, 5, 0}, {4, 0.5f, 4}, false)));
  world.find("Shelf")->setLayer(9);
  Physics::ignoreLayerCollision(8, 9);
  // The pair is symmetric: it was set as 8, 9 and is read back as 9, 8.
  EXPECT_TRUE(Physics::getIgnoreLayerCollision(9, 8));
  Rigidbody* ghost = ball({0, 8, 0});
  ghost->gameObject().setLayer(8);
  ghost->setUseGravity(true);
  steps(150);
  EXPECT_NEAR(ghost->transform().position().y, 0.5f, 0.05f);  // fell through onto the ground
  Physics::ignoreLayerCollision(8, 9, false);
  Rigidbody* solid = ball({1, 8, 1});
  solid->gameObject().setLayer(8);
  solid->setUseGravity(true);
  steps(150);
  // The shelf's top is 5 + 0.25 and the ball's radius 0.5, which gives 5.75.
  EXPECT_NEAR(solid->transform().position().y, 5.75f, 0.05f);  // rests on the shelf
  // Ignoring the pair again, or moving the ball to its own layer, ends the
  // contact it rests on.
  Physics::ignoreLayerCollision(8, 9);
  steps(150);
  EXPECT_NEAR(solid->transform().position().y, 0.5f, 0.05f);
  Physics::ignoreLayerCollision(8, 9, false);
  // The ball now lies under the shelf, so it has to be lifted above it again to test that the pair
  // collides once more.
  solid->transform().setPosition({1, 8, 1});
  steps(150);
  EXPECT_NEAR(solid->transform().position().y, 5.75f, 0.05f);
  Physics::ignoreLayerCollision(9, 10);
  // Layers 8 and 9 still collide here. Only the ball's change to layer 10 can release it, so a
  // contact kept from its old layer would hold it up.
  solid->gameObject().setLayer(10);
  steps(150);
  EXPECT_NEAR(solid->transform().position().y, 0.5f, 0.05f);
}

TEST_F(BodyTest, TimeScaleZeroStopsPhysics) {
  load(groundScene());
  Rigidbody* rb = ball();
  rb->setUseGravity(true);
  steps(5);
  const Vec3 p = rb->transform().position();
  // The step count is compared as well, because a still body alone would not show that no steps
  // ran.
  const uint64_t n = world.service<PhysicsBackend>()->stepCount();
  world.setTimeScale(0);
  steps(20);
  EXPECT_EQ(rb->transform().position(), p);
  EXPECT_EQ(world.service<PhysicsBackend>()->stepCount(), n);
  world.setTimeScale(1);
  steps(1);
  // One step after the pause the ball is falling again.
  EXPECT_LT(rb->transform().position().y, p.y);
}

}  // namespace
}  // namespace rl::test
