#include "backends/desktop/render_quality.h"

#include <algorithm>
#include <cmath>

namespace rl {

RenderQuality renderQualityFor(int level) {
  // The lower levels draw about what a 1280 x 800 screen holds, or half of it.
  if (level <= 1) return {false, false, 220, 4, 520'000};
  if (level <= 3) return {true, true, 450, 2.5f, 1'050'000};
  return {true, true, 1000, 1.5f, 0};
}

SceneSize sceneSizeFor(const RenderQuality& quality, int screenWidth, int screenHeight, float share) {
  const double pixels = static_cast<double>(screenWidth) * screenHeight;
  double budget = quality.scenePixels > 0 ? std::min(pixels, static_cast<double>(quality.scenePixels)) : pixels;
  if (share < 1) budget = std::max(budget * std::max(0.0f, share), std::min(pixels, static_cast<double>(kFewestScenePixels)));
  if (pixels <= budget) return {screenWidth, screenHeight};
  const double scale = std::sqrt(budget / pixels);
  return {std::max(1, static_cast<int>(screenWidth * scale)), std::max(1, static_cast<int>(screenHeight * scale))};
}

}  // namespace rl
