#include "backends/desktop/render_quality.h"

namespace rl {

RenderQuality renderQualityFor(int level) {
  if (level <= 1) return {false, false, 220};
  if (level <= 3) return {true, true, 450};
  return {true, true, 1000};
}

}  // namespace rl
