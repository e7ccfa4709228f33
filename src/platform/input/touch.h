// One finger on the screen as the game sees it in the current frame.
#pragma once

#include "platform/engine/math.h"

namespace rl {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = -1;
  // Pixels from the bottom left corner of the screen, y up.
  Vec2 position{0, 0};
  // Movement since the previous frame, in pixels.
  Vec2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace rl
