/*
 * Passes this object's own transform, not the vehicle's, to the level manager, then removes the
 * object; without a manager the object stays.
 */
#include "driving/save_point.h"

#include "driving/level_manager.h"

void SavePoint::onTriggerEnter(rl::Collider& other) {
  if (!other.compareTag("Player")) return;
  if (!LevelManager::mscript_levelManager) return;
  LevelManager::mscript_levelManager->SaveLevelPoint(transform());
  rl::destroy(&gameObject());
}
