// The vehicle kit on flat ground: pedal, top speed, brakes, reverse, steering.
#include <cmath>
#include <cstdio>

#include "physics/physics_fixture.h"

namespace rl::test {
namespace {

class VehicleTest : public PhysicsTest {
 protected:
  void SetUp() override {
    load(groundScene(vehicleEntries()));
    drive(0, 0, 50);  // settle on the suspension
  }
};

TEST_F(VehicleTest, SettlesOnItsWheels) {
  EXPECT_TRUE(kit()->anyWheelOnGround());
  EXPECT_NEAR(kit()->currentSpeed(), 0, 0.05);
  EXPECT_GT(car()->transform().up().y, 0.999f);
  for (VehicleWheel* w : kit()->wheels()) EXPECT_TRUE(w->onGround());
  EXPECT_EQ(kit()->wheels().size(), 4u);
  std::printf("rest height %f\n", car()->transform().position().y);
}

TEST_F(VehicleTest, AcceleratesToTopSpeedBrakesAndReverses) {
  float last = 0;
  int t10 = -1;
  for (int i = 0; i < 750; ++i) {
    drive(0, 1, 1);
    float s = kit()->currentSpeed();
    if (t10 < 0 && s >= 10) t10 = i;
    if (i < 200) {
      EXPECT_GE(s, last - 1e-3f) << "step " << i;
    }
    last = s;
  }
  std::printf("10 m/s after %d steps; after 15 s %f m/s\n", t10, last);
  EXPECT_GT(last, 0.9f * 30);
  EXPECT_LT(last, 30.5f);
  EXPECT_NEAR(car()->transform().position().x, 0, 0.5);
  EXPECT_GT(car()->transform().up().y, 0.99f);

  int stopAt = -1;
  for (int i = 0; i < 500; ++i) {
    drive(0, -1, 1);
    if (stopAt < 0 && kit()->currentSpeed() < 0.5f) stopAt = i;
  }
  std::printf("stopped after %d steps, speed now %f\n", stopAt, kit()->currentSpeed());
  EXPECT_GE(stopAt, 0);
  EXPECT_LT(stopAt, 300);  // from top speed in under 6 s
  EXPECT_LT(kit()->currentSpeed(), -0.8f * 8);
  EXPECT_GT(kit()->currentSpeed(), -8.5f);
}

TEST_F(VehicleTest, PositiveSteeringTurnsRight) {
  drive(0, 1, 150);
  const Vec3 p0 = car()->transform().position();
  drive(1, 0.5f, 100);
  const Vec3 fwd = car()->transform().forward();
  const Vec3 p1 = car()->transform().position();
  std::printf("after right turn fwd %f %f %f pos %f %f\n", fwd.x, fwd.y, fwd.z, p1.x - p0.x, p1.z - p0.z);
  EXPECT_GT(fwd.x, 0.3f);
  EXPECT_GT(p1.x, p0.x + 1);
  EXPECT_GT(car()->transform().up().y, 0.95f);
}

}  // namespace
}  // namespace rl::test
