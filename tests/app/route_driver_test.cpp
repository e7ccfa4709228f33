/*
 * Each test passes a position, a facing and a velocity to RouteDriver::drive and checks the
 * steering, throttle and arrival it returns, with no world or physics behind it.
 */
#include "app/route_driver.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// North 40 m, then a right-angle turn to the east for 40 m.
std::vector<rl::Vec3> corner() { return {{0, 0, 0}, {0, 0, 40}, {40, 0, 40}}; }
const rl::Vec3 kNorth{0, 0, 1};

TEST(RouteDriver, SteersBackToTheLineAndBrakesForTheCornerOnlyWhenFast) {
  struct Case {
    const char* what;
    rl::Vec3 at, velocity;
    bool steersRight, brakes;
  };
  // Positive steering is to the right, +x when facing north. The last two rows stand on the line
  // yet steer right, because the driver already aims round the corner; 8 m before it, 20 m/s is
  // too fast, while 4 m/s at 4 m is not.
  const Case cases[] = {
      {"left of the line, slow, far from the corner", {-2, 0, 5}, {0, 0, 3}, true, false},
      {"right of the line", {2, 0, 5}, {0, 0, 3}, false, false},
      {"fast just before the corner", {0, 0, 32}, {0, 0, 20}, true, true},
      {"slow just before the corner", {0, 0, 36}, {0, 0, 4}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RouteDriver driver(corner());
    const RouteDriver::Controls k = driver.drive(c.at, kNorth, c.velocity);
    EXPECT_FALSE(k.arrived);
    EXPECT_EQ(k.steering > 0, c.steersRight) << k.steering;
    EXPECT_EQ(k.throttle < 0, c.brakes) << k.throttle;
  }
}

TEST(RouteDriver, JoinsAtTheNearestLegAndArrivesOnlyPastTheLastPoint) {
  RouteDriver driver(corner());
  const rl::Vec3 east{1, 0, 0};
  // Started on the second leg (a retry from a save point): it drives on east, full throttle.
  RouteDriver::Controls k = driver.drive({20, 0, 40}, east, {0, 0, 0});
  EXPECT_FALSE(k.arrived);
  EXPECT_NEAR(k.steering, 0, 0.01);
  EXPECT_EQ(k.throttle, 1);
  EXPECT_FALSE(driver.drive({39, 0, 40}, east, {10, 0, 0}).arrived) << "a finish at the last point is driven through";
  EXPECT_TRUE(driver.drive({40.5f, 0, 40}, east, {10, 0, 0}).arrived);
  // A single point makes no leg, so the route counts as finished at once.
  EXPECT_TRUE(RouteDriver({{0, 0, 0}}).drive({0, 0, 0}, kNorth, {0, 0, 0}).arrived) << "no line to follow";
}

}  // namespace
}  // namespace app
