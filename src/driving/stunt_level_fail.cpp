/*
 * Reports the player's entry to the level manager; without a manager nothing happens.
 */
#include "driving/stunt_level_fail.h"

#include "driving/level_manager.h"

void StuntLevelFail::onTriggerEnter(rl::Collider& other) {
  if (!other.compareTag("Player")) return;
  if (!LevelManager::mscript_levelManager) return;
  LevelManager::mscript_levelManager->LevelFail(true);
}
