#include "backends/desktop/render_quality.h"

namespace rl {

RenderQuality renderQualityFor(int level) {
  if (level <= 1) return {false, false, 220, 4, 0.6f};
  if (level <= 3) return {true, true, 450, 2.5f, 0.75f};
  return {true, true, 1000, 1.5f, 1};
}

}  // namespace rl
