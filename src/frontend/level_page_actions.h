// The result-page actions that the screen-texture buttons and the
// button-based level pages share, each a fixed order of steps through the
// registered scene managers.
#pragma once

namespace game {

// Time scale 1; GameManager.RetryTimer.
void retryTimer();
// Time scale 1; LevelManager.BackToGame.
void backToGameStunt();
// Time scale 1; LevelManager.RetryWholeLevel (wholeLevel) or RetryStunt;
// then shows the manager's driving controls again.
void retryStunt(bool wholeLevel);

}  // namespace game
