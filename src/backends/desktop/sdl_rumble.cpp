#include "backends/desktop/sdl_rumble.h"

#include <cmath>

#include <SDL.h>

namespace rl {

void SdlRumble::pulse(float strength, float seconds) {
  const auto low = static_cast<Uint16>(std::lround(strength * 0xffff));
  const auto high = static_cast<Uint16>(std::lround(strength * 0x7fff));
  const auto ms = static_cast<Uint32>(std::lround(seconds * 1000));
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    // The input backend opened every pad as it came; this finds it, it does not open another.
    if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i)))
      SDL_GameControllerRumble(pad, low, high, ms);
  }
}

}  // namespace rl
