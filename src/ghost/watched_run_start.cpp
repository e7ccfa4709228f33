/*
 * On its first update, finds the board of the watched run's level, unlocks that level, sets the
 * level's static variables and starts it through the board's detector.
 */
#include "ghost/watched_run_start.h"

#include "driving/level_detector.h"
#include "ghost/replay_run.h"
#include "ghost/run_levels.h"
#include "platform/prefs.h"
#include "state/game_save_data.h"
#include "state/static_variables.h"

void WatchedRunStart::update() {
  if (m_done) return;
  // Set ahead of the checks, so a missing run or board is not tried again on each frame.
  m_done = true;
  const std::optional<ghost::Run>& run = ghost::replayRun();
  if (!run) return;
  const std::optional<std::string> board = ghost::checkpointBoardOf(run->level);
  if (!board) return;
  rl::GameObject* object = rl::GameObject::find(*board);
  LevelDetector* detector = object ? object->getComponent<LevelDetector>() : nullptr;
  if (!detector) {
    rl::Debug::logError(*this, "no board \"" + *board + "\" in this scene to start " + run->level + " on");
    return;
  }
  const int number = std::stoi(run->level.substr(5));
  // Only ever raises the number: with 7 unlocked, watching Level4 leaves 7.
  if (rl::Prefs::getInt(GameSaveData::prefs_unlockedLevels) < number)
    rl::Prefs::setInt(GameSaveData::prefs_unlockedLevels, number);
  rl::Debug::log("Tag level: " + object->tag());
  StaticVariables::sv_levelName = object->tag();
  StaticVariables::sv_levelTypeStunt = false;
  detector->LevelStart();
}
