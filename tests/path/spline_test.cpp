/*
 * Checks a path of waypoints that is measured by distance travelled, with straight legs or a
 * curve, open or closed. The tests build a path and query length, point and direction at chosen
 * distances, comparing against values worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/path/spline.h"

namespace rl {
namespace {

void expectNear(Vec3 a, Vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Spline, StraightLinesAreMeasuredExactly) {
  Spline s({Vec3(0, 0, 0), Vec3(10, 0, 0), Vec3(10, 0, 5)}, false, false);
  EXPECT_FLOAT_EQ(s.length(), 15);
  // The first leg uses up 10 of the 12, leaving 2 along the second.
  expectNear(s.pointAt(12), Vec3(10, 0, 2));
  expectNear(s.directionAt(12), Vec3(0, 0, 1));
  expectNear(s.directionAt(3), Vec3(1, 0, 0));
  // Distances outside the path clamp to its ends.
  expectNear(s.pointAt(99), Vec3(10, 0, 5));
  expectNear(s.pointAt(-1), Vec3(0, 0, 0));

  Spline ring({Vec3(0, 0, 0), Vec3(10, 0, 0), Vec3(10, 0, 10)}, false, true);
  // The closing leg is the diagonal back to the start.
  EXPECT_NEAR(ring.length(), 20 + std::sqrt(200.0f), 1e-3f);
  expectNear(ring.pointAt(ring.length()), Vec3(0, 0, 0));
}

TEST(Spline, CurvePassesThroughEveryWaypoint) {
  const std::vector<Vec3> points = {Vec3(0, 0, 0), Vec3(10, 0, 0), Vec3(10, 0, 10), Vec3(0, 0, 10)};
  Spline curve(points, true, false);
  Spline straight(points, false, false);
  EXPECT_GE(curve.length(), straight.length());
  for (const Vec3& p : points) {
    float best = 1e9f;
    // Samples 0.05 apart leave a waypoint at most about 0.025 from one.
    for (float d = 0; d <= curve.length(); d += 0.05f) best = std::min(best, math::distance(curve.pointAt(d), p));
    EXPECT_LT(best, 0.05f) << p.x << "," << p.z;
  }
  expectNear(curve.pointAt(curve.length()), Vec3(0, 0, 10));
  expectNear(curve.directionAt(0), Vec3(1, 0, 0), 0.05f);
}

TEST(Spline, RepeatedPointsCountOnceAndASinglePointHasNoLength) {
  Spline s({Vec3(1, 2, 3), Vec3(1, 2, 3), Vec3(1, 2, 3)}, true, true);
  EXPECT_FLOAT_EQ(s.length(), 0);
  expectNear(s.pointAt(5), Vec3(1, 2, 3));
  // No direction exists here, so the result is zero.
  expectNear(s.directionAt(0), Vec3(0));
  Spline twice({Vec3(0), Vec3(0), Vec3(4, 0, 0)}, true, false);
  EXPECT_FLOAT_EQ(twice.length(), 4);
}

}  // namespace
}  // namespace rl
