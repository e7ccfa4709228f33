#include "backends/desktop/render_quality.h"

namespace rl {

RenderQuality renderQualityFor(int level) {
  if (level <= 1) return {false, false, 220, 4};
  if (level <= 3) return {true, true, 450, 2.5f};
  return {true, true, 1000, 1.5f};
}

}  // namespace rl
