// The result-page actions that the screen-texture buttons and the
// button-based level pages share, each a fixed order of steps through the
// registered scene managers.
#pragma once

namespace game {

// Time scale 1; GameManager.RetryTimer.
void retryTimer();

}  // namespace game
