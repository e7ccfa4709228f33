/*
 * start() finds the marker's renderer on this object, replacing whatever the scene data put in the
 * field; the trigger then uses it.
 */
#include "driving/stunt_complete.h"

#include "driving/level_manager.h"

void StuntComplete::reflect(rl::ClassBuilder<StuntComplete>& c) {
  c.field("mrend_finish", &StuntComplete::mrend_finish);
}

void StuntComplete::start() { mrend_finish = getComponent<rl::Renderer>(); }

void StuntComplete::onTriggerEnter(rl::Collider& other) {
  if (!other.compareTag("Player")) return;
  // The marker is hidden before the manager check, so it disappears even when there is no manager
  // to take the win.
  if (mrend_finish) mrend_finish->setEnabled(false);
  if (!LevelManager::mscript_levelManager) return;
  LevelManager::mscript_levelManager->LevelWinPage(true);
}
