#include "frontend/level_page_actions.h"

#include "driving/game_manager.h"
#include "platform/engine.h"

namespace game {

void retryTimer() {
  rl::Time::setTimeScale(1);
  if (!GameManager::mstatic_gameManager) return;
  GameManager::mstatic_gameManager->RetryTimer();
}

}  // namespace game
