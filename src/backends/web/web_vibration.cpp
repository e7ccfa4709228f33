#include "backends/web/web_vibration.h"

#include <cmath>

#include <emscripten.h>

namespace rl {

namespace {
// A phone's vibration has no strength, only a length: a weaker pulse is a shorter one.
EM_JS(void, rl_web_vibrate, (int ms), {
  if (typeof navigator !== 'undefined' && navigator.vibrate) {
    try { navigator.vibrate(ms); } catch (e) {}
  }
});
}  // namespace

void WebVibration::pulse(float strength, float seconds) {
  rl_web_vibrate(static_cast<int>(std::lround(seconds * 1000 * (0.5f + 0.5f * strength))));
}

}  // namespace rl
