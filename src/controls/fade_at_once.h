// Sets a screen texture's alpha through a tween of no length that ignores
// the time scale: it takes effect at once, also while the game is paused,
// and after any fade started before it in the frame.
#pragma once

#include "platform/gui.h"
#include "platform/tween.h"

namespace game {

inline void fadeAtOnce(rl::ScreenTexture& icon, float alpha) {
  rl::TweenArgs args;
  args.time = 0;
  args.delay = 0;
  args.ignoreTimeScale = true;
  rl::Tween::fadeTo(icon.gameObject(), alpha, args);
}

}  // namespace game
