// The vehicle kit on flat ground: pedal, top speed, brakes, reverse, steering.
#include <cmath>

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
  // Stands where its data puts it: wheel centres (hubs at 0) one radius up.
  EXPECT_NEAR(car()->transform().position().y, 0.4f, 0.005f);
  // Standing still reads as standing (the hand brake tests 0.05 mph).
  for (int i = 0; i < 100; ++i) {
    drive(0, 0, 1);
    ASSERT_LE(std::fabs(kit()->currentSpeed()) * 2.237f, 0.05f) << "step " << i;
  }
  EXPECT_GT(car()->transform().up().y, 0.999f);
  for (VehicleWheel* w : kit()->wheels()) EXPECT_TRUE(w->onGround());
  EXPECT_EQ(kit()->wheels().size(), 4u);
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
  EXPECT_LT(t10, 150);  // 10 m/s within 3 s
  EXPECT_GT(last, 0.9f * 30);
  EXPECT_LT(last, 30.5f);
  EXPECT_NEAR(car()->transform().position().x, 0, 0.5);
  EXPECT_GT(car()->transform().up().y, 0.99f);

  int stopAt = -1;
  for (int i = 0; i < 500; ++i) {
    drive(0, -1, 1);
    if (stopAt < 0 && kit()->currentSpeed() < 0.5f) stopAt = i;
  }
  EXPECT_GE(stopAt, 0);
  EXPECT_LT(stopAt, 300);  // from top speed in under 6 s
  EXPECT_LT(kit()->currentSpeed(), -0.8f * 8);
  EXPECT_GT(kit()->currentSpeed(), -8.5f);
}

TEST_F(VehicleTest, SteersTheWayOfTheInput) {
  for (float steer : {1.0f, -1.0f}) {
    SCOPED_TRACE(steer);
    load(groundScene(vehicleEntries()));
    drive(0, 1, 150);
    const Vec3 p0 = car()->transform().position();
    drive(steer, 0.5f, 50);
    // Positive steering turns right (+x when heading +z).
    EXPECT_GT(car()->transform().forward().x * steer, 0.3f);
    EXPECT_GT((car()->transform().position().x - p0.x) * steer, 1);
    EXPECT_GT(car()->transform().up().y, 0.95f);
  }
}

TEST_F(VehicleTest, VehicleInstantiatedFromATemplateDrives) {
  world.addTemplate("Car", "{\"objects\":[" + vehicleEntries(0, 0, 0) + "]}");
  load(groundScene());
  GameObject* tpl = world.loadTemplate("Car");
  ASSERT_NE(tpl, nullptr);
  GameObject* live = instantiate(*tpl, Vec3(10, 0.6f, 10), math::identity());
  auto* vc = live->getComponent<VehicleController>();
  ASSERT_NE(vc, nullptr);
  for (int i = 0; i < 150; ++i) {
    vc->move(0, 1);
    steps(1);
  }
  EXPECT_TRUE(vc->anyWheelOnGround());
  EXPECT_GT(vc->currentSpeed(), 10);
  EXPECT_GT(live->transform().position().z, 20);
  EXPECT_NEAR(live->transform().position().x, 10, 0.5f);
}

}  // namespace
}  // namespace rl::test
