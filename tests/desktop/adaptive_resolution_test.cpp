// The 3D pass's share of its pixels follows the frame time: down after frames run long for a
// while, back up after a while on time, and a step up that fails waits twice as long next time.
#include "backends/desktop/adaptive_resolution.h"

#include <gtest/gtest.h>

#include <limits>

#include "backends/desktop/render_quality.h"

namespace rl {
namespace {

// Frame lengths whose sums are exact, so a second of frames is a measured second.
constexpr double kOnTime = 1.0 / 64, kLong = 1.0 / 32;

// Feeds whole seconds of frames of one length.
void run(AdaptiveResolution& a, double frameSeconds, int seconds) {
  for (int i = 0; i < static_cast<int>(seconds / frameSeconds); ++i) a.frame(frameSeconds);
}

TEST(AdaptiveResolution, StepsDownOnlyAfterTwoLongSecondsAndNeverBelowTheLastShare) {
  AdaptiveResolution a;
  run(a, kOnTime, 30);
  EXPECT_EQ(a.level(), 0) << "frames on time keep the full share";
  run(a, kLong, 1);
  EXPECT_EQ(a.level(), 0) << "one long second is no trend";
  run(a, kOnTime, 1);
  run(a, kLong, 1);
  EXPECT_EQ(a.level(), 0) << "long seconds with one on time between them start over";
  run(a, kLong, 1);
  EXPECT_EQ(a.level(), 1);
  EXPECT_FLOAT_EQ(a.share(), AdaptiveResolution::kShares[1]);
  run(a, kLong, 60);
  EXPECT_EQ(a.level(), static_cast<int>(AdaptiveResolution::kShares.size()) - 1);
  // Within the 6 % allowed (57 frames a second for 60) frames count as on time.
  AdaptiveResolution b;
  for (int i = 0; i < 57 * 30; ++i) b.frame(1.0 / 57.5);
  EXPECT_EQ(b.level(), 0);
}

TEST(AdaptiveResolution, StallsAreNoEvidence) {
  AdaptiveResolution a;
  for (int i = 0; i < 20; ++i) {
    a.frame(0.9);  // a scene load, the tab away
    for (int f = 0; f < 30; ++f) a.frame(kLong);
  }
  EXPECT_EQ(a.level(), 0) << "each stall starts the second over";
  a.frame(-1);
  a.frame(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(a.level(), 0);
}

TEST(AdaptiveResolution, StepsBackUpWhenOnTimeAndWaitsLongerAfterEachFailedTry) {
  AdaptiveResolution a;
  run(a, kLong, 4);
  ASSERT_EQ(a.level(), 2);
  run(a, kOnTime, static_cast<int>(AdaptiveResolution::kFirstUpWait));
  EXPECT_EQ(a.level(), 1) << "back up one step after the wait on time";
  // The bigger share runs long again at once: it is undone and the next try waits twice as long.
  run(a, kLong, 2);
  EXPECT_EQ(a.level(), 2);
  EXPECT_EQ(a.upWait(), 2 * AdaptiveResolution::kFirstUpWait);
  // A machine that manages the smaller share only: the tries come ever more rarely.
  auto minutes = [&](int n) {
    int changes = 0, level = a.level();
    for (int s = 0; s < 60 * n; ++s) {
      run(a, a.level() < 2 ? kLong : kOnTime, 1);
      if (a.level() != level) ++changes, level = a.level();
    }
    return changes;
  };
  EXPECT_EQ(minutes(4), 2 * 4) << "tries after 8, 16, 32 and 64 seconds, each undone";
  EXPECT_EQ(a.upWait(), AdaptiveResolution::kLongestUpWait);
  EXPECT_LE(minutes(10), 2 * 5) << "then one try in two minutes at most";
  // A try that holds stays, and the next one follows soon, not after another long wait.
  run(a, kOnTime, static_cast<int>(AdaptiveResolution::kLongestUpWait + AdaptiveResolution::kFirstUpWait) + 8);
  EXPECT_EQ(a.level(), 0);
  EXPECT_EQ(a.upWait(), AdaptiveResolution::kFirstUpWait);
}

TEST(AdaptiveResolution, TheShareShrinksTheScenePixelsDownToAFloor) {
  const RenderQuality q = renderQualityFor(3);
  struct Case {
    int w, h;
    float share;
    long mostPixels, fewestPixels;
  };
  const Case cases[] = {
      {1688, 780, 1, 1'000'000, q.scenePixels},      // a phone at twice its CSS pixels: the quality's budget
      {1688, 780, 0.5f, 500'000, q.scenePixels / 2},  // half of it
      {1688, 780, 0.1f, 245'000, kFewestScenePixels},  // never below the floor
      {844, 390, 0.5f, 250'000, 844 * 390 * 7 / 10},   // a small screen: its own pixels, then the floor
      {640, 360, 0.32f, 640 * 360, 640 * 360},        // smaller than the floor: whole
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + std::to_string(c.share));
    const SceneSize s = sceneSizeFor(q, c.w, c.h, c.share);
    const long pixels = static_cast<long>(s.width) * s.height;
    EXPECT_LE(pixels, std::max(c.mostPixels, c.fewestPixels) + 4000);
    EXPECT_GE(pixels, std::min(c.mostPixels, c.fewestPixels) - 4000);
    EXPECT_NEAR(double(s.width) / s.height, double(c.w) / c.h, 0.01) << "the screen's shape";
  }
}

}  // namespace
}  // namespace rl
