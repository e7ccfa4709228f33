/*
 * Copies this level's settings into the scene manager each time the component is enabled.
 * StartCheckPoint() is also registered as an operation, so it can be run by name.
 */
#include "driving/set_level_objectives.h"

#include "driving/game_manager.h"

using namespace rl;

void SetLevelObjectives::onEnable() { StartCheckPoint(); }

void SetLevelObjectives::StartCheckPoint() {
  // With no manager the settings are dropped; nothing here tries again later.
  if (!GameManager::mstatic_gameManager) return;
  GameManager& manager = *GameManager::mstatic_gameManager;
  manager.mf_CheckPoints = mf_thisLevelPoints;
  // mf_setTime is passed on just in the timed case; the untimed branch ignores it.
  if (mb_timer) manager.SetTimerInLevel(mf_setTime, mt_startPosi.get());
  else manager.SetStartPosition(mt_startPosi.get());
}

void SetLevelObjectives::reflect(ClassBuilder<SetLevelObjectives>& c) {
  c.field("mf_thisLevelPoints", &SetLevelObjectives::mf_thisLevelPoints)
      .field("mb_timer", &SetLevelObjectives::mb_timer)
      .field("mf_setTime", &SetLevelObjectives::mf_setTime)
      .field("mt_startPosi", &SetLevelObjectives::mt_startPosi)
      .op("StartCheckPoint", &SetLevelObjectives::StartCheckPoint);
}
