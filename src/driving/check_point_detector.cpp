/*
 * Links a gate to the two managers: being shown aims GameManager's arrow here, and being passed
 * adds to its count and asks CheckPointManager for the next gate, whose own onEnable then takes
 * over the arrow.
 */
#include "driving/check_point_detector.h"

#include "driving/check_point_manager.h"
#include "driving/game_manager.h"
#include "driving/scene_ops.h"
#include "state/sounds_manager.h"

using namespace rl;

void CheckPointDetector::onEnable() {
  if (!GameManager::mstatic_gameManager) return;
  GameManager::mstatic_gameManager->PointDirection(&transform());
  game::readGateName(*this, chckpntName, chckpntNumber);
}

void CheckPointDetector::onTriggerEnter(Collider& other) {
  if (!other.compareTag("PlayerBody")) return;
  Debug::log("Car Passed");
  if (!GameManager::mstatic_gameManager) return;
  // Counting comes first: if this pass wins the level, the complete flag is set and
  // CheckPointControl below shows no further gate.
  GameManager::mstatic_gameManager->CheckPointsCount();
  if (!SoundsManager::PlayAtOrigin(&SoundsManager::_checkPoint)) return;
  if (!CheckPointManager::mscript_chckpnt) return;
  // A gate without a number cannot say which gate follows.
  if (chckpntNumber > 0) CheckPointManager::mscript_chckpnt->CheckPointControl(chckpntNumber + 1);
  gameObject().setActive(false);
}

void CheckPointDetector::reflect(ClassBuilder<CheckPointDetector>& c) {
  c.field("chckpntName", &CheckPointDetector::chckpntName).field("chckpntNumber", &CheckPointDetector::chckpntNumber);
}
