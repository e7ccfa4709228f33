// Game time of the running frame. deltaTime and time follow timeScale;
// inside fixedUpdate and the physics hooks deltaTime is the fixed step.
#pragma once

#include <cstdint>

namespace rl {

struct Time {
  static float deltaTime();
  static float time();
  static float timeScale();
  static void setTimeScale(float scale);
  static float unscaledDeltaTime();
  static float unscaledTime();
  static float fixedDeltaTime();  // 0.02 s
  static uint64_t frameCount();   // 1 during the first frame
  static float realtimeSinceStartup();
};

}  // namespace rl
