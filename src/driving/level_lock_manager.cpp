/*
 * Turns the stored unlocked level into a number of markers to disable from the front of
 * mrend_lock, which must therefore be in level order.
 */
#include "driving/level_lock_manager.h"

#include <algorithm>

#include "platform/prefs.h"
#include "state/game_save_data.h"

using namespace rl;

void LevelLockManager::start() { SetLocks(); }

void LevelLockManager::SetLocks() {
  const int n = Prefs::getInt(GameSaveData::prefs_unlockedLevels);
  // The result stays within 1 to 9: 2 stored hides 1, 5 hides 4, 12 hides 9.
  const int hidden = n <= 2 ? 1 : (n >= 10 ? 9 : n - 1);
  // A scene with fewer markers hides the ones it has.
  const size_t count = std::min(static_cast<size_t>(hidden), mrend_lock.size());
  for (size_t i = 0; i < count; ++i)
    if (mrend_lock[i]) mrend_lock[i]->setEnabled(false);
}

void LevelLockManager::reflect(ClassBuilder<LevelLockManager>& c) {
  c.field("mrend_lock", &LevelLockManager::mrend_lock).op("SetLocks", &LevelLockManager::SetLocks);
}
