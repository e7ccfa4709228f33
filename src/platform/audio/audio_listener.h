// The ear of the game: its master volume (0 silent, 1 full) scales every
// sound. A component of the same name may sit on a camera; it holds nothing.
#pragma once

#include "platform/engine/component.h"

namespace rl {

class AudioListener final : public Component {
 public:
  static float volume();
  // Clamped to 0..1.
  static void setVolume(float volume);
};

}  // namespace rl
