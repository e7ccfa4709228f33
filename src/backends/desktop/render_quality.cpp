#include "backends/desktop/render_quality.h"

#include <algorithm>
#include <cmath>

namespace rl {

RenderQuality renderQualityFor(int level) {
  // Each level a step a player sees: how far the world is drawn (and the haze
  // with it), shadows from the second level on, and on large screens how many
  // pixels the 3D pass draws (about what a 1280 x 800 screen holds at the
  // default, half of it at the lowest, the screen's own at the highest).
  switch (level) {
    case 0: return {false, false, 200, 4, 520'000};
    case 1: return {true, true, 280, 3.5f, 520'000};
    case 2: return {true, true, 360, 3, 780'000};
    case 3: return {true, true, 450, 2.5f, 1'050'000};
    case 4: return {true, true, 700, 2, 2'100'000};
    default: return {true, true, 1000, 1.5f, 0};
  }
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
