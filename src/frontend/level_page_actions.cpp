/*
 * Each action sets the time scale back to 1 before it looks for its manager, so time runs again
 * even when none is registered.
 */
#include "frontend/level_page_actions.h"

#include "driving/game_manager.h"
#include "driving/level_manager.h"
#include "platform/engine.h"

namespace game {

void retryTimer() {
  rl::Time::setTimeScale(1);
  if (!GameManager::mstatic_gameManager) return;
  GameManager::mstatic_gameManager->RetryTimer();
}

void backToGameStunt() {
  rl::Time::setTimeScale(1);
  if (!LevelManager::mscript_levelManager) return;
  LevelManager::mscript_levelManager->BackToGame();
}

void retryStunt(bool wholeLevel) {
  rl::Time::setTimeScale(1);
  const rl::Ref<LevelManager> manager = LevelManager::mscript_levelManager;
  if (!manager) return;
  if (wholeLevel) manager->RetryWholeLevel();
  else manager->RetryStunt();
  // Tested again because the retry has run since the first test; controls that are not set are
  // skipped.
  if (manager && manager->Newcontrols) manager->Newcontrols->setActive(true);
}

}  // namespace game
