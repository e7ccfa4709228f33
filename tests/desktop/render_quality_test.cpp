// The size the 3D pass is drawn at for each quality level and phone screen:
// full size where the screen fits the level's pixels and always at the highest
// level; otherwise the screen's shape, scaled down to fit.
#include <gtest/gtest.h>

#include <cmath>

#include "backends/desktop/render_quality.h"

namespace rl {
namespace {

TEST(RenderQuality, SceneSizeKeepsSmallScreensWholeAndScalesLargeOnesToTheLevelsPixels) {
  struct Case {
    int level, width, height;
    bool full;
  };
  const Case cases[] = {
      {5, 2400, 1080, true}, {4, 1920, 1080, true}, {4, 2400, 1080, false}, {3, 800, 480, true},  {3, 1280, 720, true},
      {3, 2400, 1080, false}, {0, 800, 480, true},  {0, 1280, 720, false}, {0, 2400, 1080, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " at " + std::to_string(c.width) + "x" + std::to_string(c.height));
    const RenderQuality q = renderQualityFor(c.level);
    const SceneSize s = sceneSizeFor(q, c.width, c.height);
    if (c.full) {
      EXPECT_EQ(s.width, c.width);
      EXPECT_EQ(s.height, c.height);
      continue;
    }
    EXPECT_LE(static_cast<long>(s.width) * s.height, q.scenePixels);
    EXPECT_GT(static_cast<long>(s.width) * s.height, q.scenePixels * 97 / 100);
    EXPECT_NEAR(static_cast<double>(s.width) / s.height, static_cast<double>(c.width) / c.height, 0.01);
  }
  // The lower level draws fewer pixels than the default on the same screen.
  const SceneSize fastest = sceneSizeFor(renderQualityFor(0), 2400, 1080);
  const SceneSize standard = sceneSizeFor(renderQualityFor(3), 2400, 1080);
  EXPECT_LT(fastest.width, standard.width);
}

// The settings list offers the levels by index: each must look different
// from its neighbours, drawing farther (and hazier nearer when lower).
TEST(RenderQuality, EveryLevelDrawsFartherThanTheOneBelow) {
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    EXPECT_GT(renderQualityFor(level).drawDistance, renderQualityFor(level - 1).drawDistance);
    EXPECT_LE(renderQualityFor(level).smallestPixels, renderQualityFor(level - 1).smallestPixels);
  }
  EXPECT_FALSE(renderQualityFor(0).shadows);
  EXPECT_TRUE(renderQualityFor(1).shadows);
}

TEST(RenderQuality, SceneSizeIsNeverEmpty) {
  RenderQuality q;
  q.scenePixels = 1;
  const SceneSize s = sceneSizeFor(q, 3000, 10);
  EXPECT_GE(s.width, 1);
  EXPECT_GE(s.height, 1);
}

}  // namespace
}  // namespace rl
