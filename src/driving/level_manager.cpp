/*
 * Keeps the outcome and the car's poses for one stunt run. awake finds the car, which start needs
 * to record the start pose before it works out the level a win unlocks; save points then move the
 * retry pose. A win or a failure sets a flag here and one in StaticVariables, hides the play area
 * and shows its page. Both retries clear those flags through clearOutcome, put the car back and
 * bring the play area up again.
 */
#include "driving/level_manager.h"

#include <string_view>

#include "driving/level_boards.h"
#include "driving/scene_ops.h"
#include "platform/prefs.h"
#include "progression/achievement_handler.h"
#include "state/game_save_data.h"
#include "state/sounds_manager.h"
#include "state/static_variables.h"

namespace {

// The number of a level name: "Level" followed by the number.
std::optional<int> levelNumber(const std::string& levelName) {
  // "Level" takes the first five characters, so "Level12" leaves "12" to parse, and a name of five
  // or fewer has no number.
  if (levelName.size() <= 5) return std::nullopt;
  return game::parseInt(std::string_view(levelName).substr(5));
}

}  // namespace

void LevelManager::reflect(rl::ClassBuilder<LevelManager>& c) {
  c.field("mg_playerCar", &LevelManager::mg_playerCar)
      .field("mg_playArea", &LevelManager::mg_playArea)
      .field("mb_failed", &LevelManager::mb_failed)
      .field("mb_win", &LevelManager::mb_win)
      .field("mscript_levelWinUI", &LevelManager::mscript_levelWinUI)
      .field("mscript_levelFailUI", &LevelManager::mscript_levelFailUI)
      .field("Newcontrols", &LevelManager::Newcontrols)
      .field("mv_retryPosi", &LevelManager::mv_retryPosi)
      .field("mv_startPosi", &LevelManager::mv_startPosi)
      .field("mq_retryRot", &LevelManager::mq_retryRot)
      .field("mq_startRot", &LevelManager::mq_startRot)
      .field("ms_currentLvl", &LevelManager::ms_currentLvl)
      .field("mi_nextLvl", &LevelManager::mi_nextLvl)
      .op("LevelWinPage", &LevelManager::LevelWinPage)
      .op("LevelFail", &LevelManager::LevelFail)
      .op("RetryStunt", &LevelManager::RetryStunt)
      .op("RetryWholeLevel", &LevelManager::RetryWholeLevel)
      .op("BackToGame", &LevelManager::BackToGame)
      .op("ResumeGame", &LevelManager::ResumeGame)
      .op("PauseGame", &LevelManager::PauseGame)
      .op("SetStartPosition", &LevelManager::SetStartPosition);
}

void LevelManager::awake() {
  // Stunt scenes drive with the steering wheel.
  StaticVariables::sv_steeringControl = true;
  mg_playerCar = rl::GameObject::findWithTag("Player");
  mg_playArea = rl::GameObject::findWithTag("PlayAreaUI");
}

void LevelManager::onEnable() {
  registerInstance(mscript_levelManager, this);
}

void LevelManager::onDisable() {
  unregisterInstance(mscript_levelManager);
}

void LevelManager::start() {
  // Cleared first, since a flag left set would make its page's method return at once.
  mb_failed = mb_win = false;
  SetStartPosition();
  game::setShown(Newcontrols, true);
  // Outside a stunt the poses and controls are still set up, but mi_nextLvl keeps its value.
  if (!StaticVariables::sv_levelTypeStunt) return;
  // The level each stunt scene stands for.
  if (const int level = LevelBoards::StuntLevel(StaticVariables::sv_levelName.value_or("")))
    ms_currentLvl = "Level" + std::to_string(level);
  // When no board opens the scene the lookup above gives 0, and ms_currentLvl keeps its preset
  // value, if any. For level 4 the name is "Level4", the number 4 and mi_nextLvl 5.
  const std::optional<int> number = ms_currentLvl ? levelNumber(*ms_currentLvl) : std::nullopt;
  if (!number) {
    rl::Debug::logError(*this, "no stunt level for the level name \"" +
                        StaticVariables::sv_levelName.value_or("") + "\"; a win unlocks nothing");
    return;
  }
  mi_nextLvl = *number + 1;
}

void LevelManager::SetStartPosition() {
  if (!mg_playerCar) {
    rl::Debug::logError(*this, "no object tagged \"Player\"");
    return;
  }
  const rl::Transform& t = mg_playerCar->transform();
  // Retry and start begin equal, so a retry before the first save point leads back to the start.
  mv_retryPosi = mv_startPosi = t.position();
  mq_retryRot = mq_startRot = t.rotation();
}

// A win and a failure are told apart: each page shows once until a retry,
// and one does not block the other (a fall after the finish fails as well).
void LevelManager::LevelWinPage(bool called) {
  // Once called with true, later calls end here until clearOutcome, so finishing twice does not
  // repeat the page or the sound.
  if (mb_win) return;
  mb_win = called;
  StaticVariables::sv_levelComplete = true;
  game::setShown(mg_playArea, false);
  game::stopBody(mg_playerCar.get());
  game::setShown(mscript_levelWinUI, true);
  // Stored progress only goes up: with 6 stored, winning level 3 again gives 4 and changes
  // nothing.
  if (rl::Prefs::getInt(GameSaveData::prefs_unlockedLevels) < mi_nextLvl) {
    // 11 is the value after winning level 10. Once it is stored the outer test no longer holds, so
    // replaying that level does not report the achievement again.
    if (mi_nextLvl == 11) {
      if (!AchievementHandler::mscript_achievements) return;
      AchievementHandler::mscript_achievements->CompletedAllLevels();
    }
    rl::Prefs::setInt(GameSaveData::prefs_unlockedLevels, mi_nextLvl);
  }
  rl::Debug::log("LevelComplete");
  if (!SoundsManager::PlayAtOrigin(&SoundsManager::_levelWin)) return;
  game::setShown(Newcontrols, false);
}

void LevelManager::LevelFail(bool called) {
  // The guard is separate from mb_win, and a failure leaves the stored progress alone.
  if (mb_failed) return;
  mb_failed = called;
  StaticVariables::sv_levelFailed = true;
  game::setShown(mg_playArea, false);
  game::stopBody(mg_playerCar.get());
  game::setShown(mscript_levelFailUI, true);
  rl::Debug::log("LevelFail");
  if (!SoundsManager::PlayAtOrigin(&SoundsManager::_levelFail)) return;
  game::setShown(Newcontrols, false);
}

void LevelManager::SaveLevelPoint(rl::Transform& savePoint) {
  // Position and rotation are copied, so the pose holds even if the save point's object moves or
  // goes away later.
  mv_retryPosi = savePoint.position();
  mq_retryRot = savePoint.rotation();
}

void LevelManager::RetryStunt() {
  // The game may still be paused with the time scale at 0, and the new attempt has to run at
  // normal speed.
  rl::Time::setTimeScale(1);
  // Must come before driving resumes, or the next finish or fall would meet a set flag and show no
  // page.
  clearOutcome();
  game::setShown(mscript_levelFailUI, false);
  game::setShown(mscript_levelWinUI, false);
  putVehicle(mv_retryPosi, mq_retryRot);
  game::setShown(mg_playArea, true);
}

void LevelManager::RetryWholeLevel() {
  rl::Time::setTimeScale(1);
  clearOutcome();
  game::setShown(mscript_levelFailUI, false);
  game::setShown(mscript_levelWinUI, false);
  putVehicle(mv_startPosi, mq_startRot);
  // Stopped after the move, so the car does not carry the last run's speed away from the start.
  game::stopBody(mg_playerCar.get());
  game::setShown(mg_playArea, true);
}

void LevelManager::BackToGame() {
  // The static flags are not tied to this object, so they are cleared before leaving; otherwise
  // the open world would begin with this run's outcome.
  clearOutcome();
  // The open world is always entered in "Traffic", whatever the menu chose.
  StaticVariables::sv_LoadScene = "Traffic";
  rl::SceneManager::loadScene("LoadingScene");
}

void LevelManager::PauseGame() {
  game::setShown(mg_playArea, false);
  rl::Time::setTimeScale(0);
}

// Undoes both steps of PauseGame and leaves the outcome flags and the car's pose untouched.
void LevelManager::ResumeGame() {
  rl::Time::setTimeScale(1);
  game::setShown(mg_playArea, true);
}

// Both pairs are cleared together: the members guard the pages here, while the static ones carry
// the outcome to code outside this class.
void LevelManager::clearOutcome() {
  StaticVariables::sv_levelFailed = false;
  StaticVariables::sv_levelComplete = false;
  mb_failed = mb_win = false;
}

void LevelManager::putVehicle(rl::Vec3 position, rl::Quat rotation) {
  // Sets position and rotation in one call; without a car, a retry still resets the pages and
  // flags.
  if (mg_playerCar) mg_playerCar->transform().setPositionAndRotation(position, rotation);
}
