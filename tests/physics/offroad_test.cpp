// Off-road handling of the vehicle kit: hills, a ramp jump, tight turns when
// slow, and staying on its wheels at speed.
#include <algorithm>
#include <cmath>

#include "physics/physics_fixture.h"

namespace rl::test {
namespace {

// Ground rising at `slopeDeg` from z = 20 to z = 80, then flat.
std::string hillScene(float slopeDeg) {
  std::string heights;
  const float rise = std::tan(slopeDeg * math::kDeg2Rad);
  for (int z = 0; z < 61; ++z)
    for (int x = 0; x < 21; ++x) {
      // World z of this row. It repeats the object's offset of -20 and the spacing of 2 from the
      // JSON below, so a change to one needs the other.
      const float wz = float(z) * 2 - 20;
      // The clamp makes the flat parts before and after the slope. At 20 degrees, row 35 is at z =
      // 50 and gets 0.364 * 30 = 10.9; from z = 80 on, the height stays at 0.364 * 60 = 21.8.
      const float h = rise * std::clamp(wz - 20, 0.0f, 60.0f);
      heights += (x || z ? "," : "") + std::to_string(h);
    }
  return R"({"objects":[{"id":1,"name":"Hill","position":[-20,0,-20],"components":[{"type":"TerrainCollider",
    "fields":{"columns":21,"rows":61,"spacing":2,"heights":[)" + heights + "]}}]}," + PhysicsTest::vehicleEntries() + "]}";
}

// A wedge ramp of the given height over 8 m, starting at z = 30.
std::string rampEntry(float height) {
  // At 2.5 high over 8 m the slope is about 17 degrees. The low edge faces the oncoming car and
  // the back drops straight down, so the car leaves the ramp at the top.
  const std::string h = std::to_string(height);
  return R"({"id":50,"name":"Ramp","position":[0,0,30],"components":[{"type":"MeshCollider","fields":{
    "vertices":[[-3,0,0],[3,0,0],[-3,)" + h + R"(,8],[3,)" + h + R"(,8],[-3,0,8],[3,0,8]],
    "triangles":[0,2,1, 1,2,3, 2,4,3, 3,4,5, 0,4,2, 1,3,5]}}]})";
}

class OffroadTest : public PhysicsTest {
 protected:
  // Lowest upright value seen so far, where 1 is level. It only ever falls during tracking, so
  // tests that load several scenes reset it for each.
  float minUp = 1;
  void track(int n, float steer, float throttle) {
    // Steps singly so that a brief tilt in the middle of a run is caught too.
    for (int i = 0; i < n; ++i) {
      drive(steer, throttle, 1);
      minUp = std::min(minUp, car()->transform().up().y);
    }
  }
};

TEST_F(OffroadTest, ClimbsHills) {
  for (float slope : {10.0f, 20.0f}) {
    SCOPED_TRACE(slope);
    load(hillScene(slope));
    minUp = 1;
    // One second without input lets the car settle on its suspension.
    track(50, 0, 0);
    track(600, 0, 1);
    const Vec3 p = car()->transform().position();
    // The slope ends at z = 80, so 85 means the car got over the crest.
    EXPECT_GT(p.z, 85) << "got stuck on the slope";
    // On the steeper hill a car flat on the ground already reads cos 20 = 0.94; the limit allows a
    // tilt of about 32 degrees.
    EXPECT_GT(minUp, 0.85f);
  }
}

TEST_F(OffroadTest, HoldsOnASlopeWithoutInput) {
  load(hillScene(15));
  // z = 40 is 20 m into the slope, where the ground is 0.268 * 20 = 5.36 high. The extra 0.6 is
  // the usual starting height, and the rotation below lays the car parallel to the slope.
  car()->transform().setPosition({0, std::tan(15 * math::kDeg2Rad) * 20 + 0.6f, 40});
  car()->transform().setRotation(math::euler(-15, 0, 0));
  track(100, 0, 0);
  // Measured after two seconds, so settling is not mistaken for creeping downhill.
  const float z = car()->transform().position().z;
  track(150, 0, 0);
  EXPECT_NEAR(car()->transform().position().z, z, 0.05f);
}

TEST_F(OffroadTest, LandsAJumpOnItsWheels) {
  load(groundScene(vehicleEntries() + "," + rampEntry(2.5f)));
  track(30, 0, 0);
  bool airborne = false;
  float peak = 0;
  for (int i = 0; i < 400; ++i) {
    track(1, 0, 1);
    // Latches on the first step with no wheel touching, since the car has landed again by the end.
    airborne = airborne || !kit()->anyWheelOnGround();
    peak = std::max(peak, car()->transform().position().y);
  }
  EXPECT_TRUE(airborne);
  EXPECT_GT(peak, 2.5f);
  // In flight a tilt of up to about 45 degrees is accepted; after landing the limit is about 11.
  EXPECT_GT(minUp, 0.7f);
  EXPECT_TRUE(kit()->anyWheelOnGround());
  EXPECT_GT(car()->transform().up().y, 0.98f);
  EXPECT_GT(kit()->currentSpeed(), 15);
}

TEST_F(OffroadTest, TurnsTightlyWhenSlow) {
  load(groundScene(vehicleEntries()));
  track(30, 0, 0);
  // Creep up to walking pace, then full lock.
  for (int i = 0; i < 400 && kit()->currentSpeed() < 4; ++i) track(1, 0, 0.4f);
  // Start values beyond any real position, so the first step replaces both.
  float minX = 1e9f, maxX = -1e9f;
  for (int i = 0; i < 400; ++i) {
    // Throttle is given only below 4, which holds the speed near walking pace through the turn.
    track(1, 1, kit()->currentSpeed() < 4 ? 0.4f : 0);
    minX = std::min(minX, car()->transform().position().x);
    maxX = std::max(maxX, car()->transform().position().x);
  }
  // The car sets off along z, so half a circle is enough for the x range to span the full
  // diameter.
  EXPECT_LT(maxX - minX, 16);  // turning circle under 16 m across
  // Rules out a car that passes by hardly moving.
  EXPECT_GT(maxX - minX, 4);
}

TEST_F(OffroadTest, StaysOnItsWheelsWhenSteeringHardAtSpeed) {
  struct Case {
    float speed;
    float steer;
  };
  for (const Case& c : {Case{28, 1}, Case{20, -1}, Case{12, 1}}) {
    SCOPED_TRACE(c.speed);
    load(groundScene(vehicleEntries()));
    minUp = 1;
    track(30, 0, 0);
    // The step limit ends the run-up even if the speed is never reached.
    for (int i = 0; i < 1000 && kit()->currentSpeed() < c.speed; ++i) track(1, 0, 1);
    const Vec3 before = car()->transform().forward();
    track(100, c.steer, 1);
    // Taken before the steering is reversed, which would undo the turn. Without it, a car that
    // ignored the steering at speed would pass as stable.
    const float turned = math::angle(before, car()->transform().forward());
    track(100, c.steer, 1);
    // Swinging to the opposite lock with the throttle released throws the weight across, the
    // hardest moment for staying upright.
    track(100, -c.steer, 0);
      EXPECT_GT(turned, 20);
    EXPECT_GT(minUp, 0.8f);
    EXPECT_GT(car()->transform().up().y, 0.98f);
  }
}

}  // namespace
}  // namespace rl::test
