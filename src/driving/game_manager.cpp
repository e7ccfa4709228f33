/*
 * Runs a driving scene: it creates the chosen vehicle, counts down a timed level, turns the guide
 * arrow and moves between level, win page, fail page and open play. awake makes the vehicle and
 * start looks it up; update then runs the clock before the arrow. A level is set up by LevelInfo,
 * PointDirection and SetTimerInLevel, and ends through CheckPointsCount or the clock, after which
 * RetryTimer or BackToGame clears the outcome. That outcome lives in the static flags
 * sv_levelComplete and sv_levelFailed, which CheckPointManager also reads.
 */
#include "driving/game_manager.h"

#include <climits>
#include <cmath>

#include "driving/check_point_manager.h"
#include "driving/chosen_vehicle.h"
#include "driving/level_lock_manager.h"
#include "driving/scene_ops.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "progression/achievement_handler.h"
#include "state/game_save_data.h"
#include "state/sounds_manager.h"
#include "state/static_variables.h"

using namespace rl;

namespace {

constexpr int kBoards = 10;
constexpr float kDiamondScore = 5000;
constexpr int kLegendCount = 35;
const Vec3 kFingerStart{0.86f, 0, 20};

bool inTraffic() { return StaticVariables::sv_gameModeSelected == "Traffic"; }

}  // namespace

// ---- hooks -------------------------------------------------------------------

void GameManager::awake() {
  // Stays hidden until TapTutorial sees a tap on the tutorial picture.
  game::setShown(newcontrols, false);
  StaticVariables::forMobile = true;

  // mg_playerCar holds the template, not the vehicle made from it; the one in the scene is
  // mg_carChosen, found in start.
  if (GameObject* chosen = game::chosenVehicleTemplate(*this, mg_carArray)) {
    mg_playerCar = chosen;
    Vec3 at{0, 0, 0};
    if (mt_iniPosi) at = mt_iniPosi->position();
    else Debug::logError(*this, "mt_iniPosi is not set; the vehicle starts at the origin");
    instantiate(*mg_playerCar, at, math::identity());
  }

  mg_playArea = GameObject::findWithTag("PlayAreaUI");
  mg_arrow = GameObject::findWithTag("ArrowDirection");
  mrend_arrow = mg_arrow ? mg_arrow->getComponent<Renderer>() : nullptr;
  // PauseGame sets the scale to 0, so a scene entered from a paused one must put it back to 1.
  Time::setTimeScale(1);
}

void GameManager::onEnable() {
  registerInstance(mstatic_gameManager, this);
}

void GameManager::onDisable() {
  unregisterInstance(mstatic_gameManager);
}

void GameManager::start() {
  levelnumber = Prefs::getInt(GameSaveData::prefs_unlockedLevels);
  // Outside Traffic no timer text is looked up here; RunCountdown still runs the clock when the
  // text is null and just writes nothing.
  if (inTraffic()) {
    GameObject* timer = GameObject::findWithTag("Timer");
    mtext_timer = timer ? timer->getComponent<ScreenText>() : nullptr;
    game::setShown(mg_timerUIDisplay, false);
    if (mt_lvlPosi.size() < kBoards)
      Debug::logError(*this, "mt_lvlPosi holds " +
                      std::to_string(mt_lvlPosi.size()) + " board positions, 10 expected");
  } else {
    game::setOn(mrend_arrow, false);
  }
  // Has to come after awake, which creates the vehicle this tag search is meant to find.
  mg_carChosen = GameObject::findWithTag("Player");
  mb_timerSet = false;
  mg_fingerObject = GameObject::findWithTag("Tuts");
  if (mg_fingerObject) mg_fingerObject->transform().setPosition(kFingerStart);
  if (StaticVariables::sv_tutorialSeen) {
    game::setShown(mg_fingerObject, false);
  } else {
    mi_tutsteps = 1;
    ShowTutorial();
  }
  _locks = getComponent<LevelLockManager>();
}

void GameManager::update() {
  if (Input::getKeyDown(KeyCode::Q)) {
    mi_tutsteps += 1;
    ShowTutorial();
  }
  RunCountdown();
  if (Transform* target = ArrowTarget()) TurnArrow(*target);
  TapTutorial();
}

// ---- every frame -------------------------------------------------------------

void GameManager::RunCountdown() {
  if (!mb_timerSet) return;
  // LevelWinPage clears mb_timerSet itself; this check also holds the clock when only the
  // completed flag has been set.
  if (StaticVariables::sv_levelComplete && !StaticVariables::sv_levelFailed) return;
  mf_timerLevel -= Time::deltaTime();
  if (mf_timerLevel <= 0) {
    levelFail();  // the text keeps its last value
    return;
  }
  if (mtext_timer) mtext_timer->setText(TimerText(mf_timerLevel));
}

// Whole minutes and the remainder's seconds rounded on their own, so the
// last moments of a minute read :60 (59.6 s shows 0:60).
std::string GameManager::TimerText(float t) {
  // 125.4 s gives floor(2.09) = 2 minutes and a remainder of 5.4, shown as 2:05.
  const double seconds = static_cast<double>(t);
  return fmt::composite("{0:0}:{1:00}", {std::floor(seconds / 60), std::fmod(seconds, 60.0)});
}

// Hiding the arrow is kept here, outside GuideTarget, so that GuideTarget stays a plain query
// without side effects.
Transform* GameManager::ArrowTarget() {
  if (!mb_showDirection && inTraffic() && levelnumber > kBoards)
    game::setOn(mrend_arrow, false);  // every level is open: nothing to point at
  return GuideTarget();
}

Transform* GameManager::GuideTarget() const {
  // Null while no direction has been given: update then leaves the arrow at its last heading
  // instead of falling back to a board.
  if (mb_showDirection) return mt_driveDirection.get();
  return NextBoard();
}

Transform* GameManager::NextBoard() const {
  if (!inTraffic() || levelnumber > kBoards) return nullptr;
  // Level numbers count from 1 and the list from 0, so level 4 takes entry 3. A stored 0 or 1 both
  // lead to the first board, and a list that is too short gives null.
  const size_t index = levelnumber <= 1 ? 0 : static_cast<size_t>(levelnumber - 1);
  return index < mt_lvlPosi.size() ? mt_lvlPosi[index].get() : nullptr;
}

bool GameManager::PointsAtBoard() const {
  // A level's own direction outranks the boards, and a target alone is not enough: the arrow must
  // also be visible for the answer to be true.
  if (mb_showDirection || !NextBoard()) return false;
  return mrend_arrow && mrend_arrow->enabled() && mrend_arrow->gameObject().activeInHierarchy();
}

void GameManager::TurnArrow(const Transform& target) {
  if (mg_arrow) game::turnToward(mg_arrow->transform(), target.position());
}

void GameManager::TapTutorial() {
  if (!Input::getMouseButtonDown(0)) return;
  if (!mgui_tuts || !mgui_tuts->isActiveAndEnabled()) return;
  const Vec3 p = Input::mousePosition();
  if (!mgui_tuts->hitTest(Vec2(p.x, p.y))) return;
  // Disabling the picture makes the tap count once, since the check above turns away later taps.
  mgui_tuts->setEnabled(false);
  Debug::log("Tutorial");
  game::setShown(newcontrols, true);
}

// ---- level flow --------------------------------------------------------------

void GameManager::SetStartPosition(Transform* _startPosi) { mt_latestPosi = _startPosi; }

// Starts the clock and switches the screen from open play to the level. LevelInfo has to run
// first, or the detector hidden here is the one of the level before. The full time is kept in
// mf_retryTime, because mf_timerLevel runs down and RetryTimer needs the original value. The
// number of gates to pass, mf_CheckPoints, is not touched.
void GameManager::SetTimerInLevel(float f_setTime, Transform* _startPosi) {
  mf_collectedChck = 0;
  game::setShown(mg_levelParent, false);
  game::setOn(mrend_arrow, true);
  mb_showDirection = true;
  game::setShown(mg_levelDetector, false);
  game::setShown(mg_levelNotUI, false);
  game::setShown(mg_timerUIDisplay, true);
  mt_latestPosi = _startPosi;
  mf_timerLevel = mf_retryTime = f_setTime;
  mb_timerSet = true;
}

// Only remembers the pair: SetTimerInLevel hides the detector, and BackToGame shows it again and
// hides the level.
void GameManager::LevelInfo(GameObject* levelDetector, GameObject* level) {
  mg_levelSelected = level;
  mg_levelDetector = levelDetector;
}

void GameManager::PointDirection(Transform* goDirection) {
  mt_driveDirection = goDirection;
  mb_showDirection = true;
}

void GameManager::CheckPointsCount() {
  mf_collectedChck += 1;
  // With mf_CheckPoints at 3 the third gate wins, as 3 <= 3. A gate passed after a fail is still
  // counted but cannot win.
  if (mf_CheckPoints <= mf_collectedChck && !StaticVariables::sv_levelFailed) LevelWinPage();
}

void GameManager::LevelWinPage() {
  StaticVariables::sv_levelComplete = true;
  game::setShown(mg_timerUIDisplay, false);
  game::setShown(mg_playArea, false);
  game::stopBody(mg_carChosen.get());
  game::setShown(mscript_levelWinUI, true);
  mb_timerSet = false;
  // Stunt levels leave the stored progress as it is.
  if (!StaticVariables::sv_levelTypeStunt) UnlockNextLevel();
  Debug::log("LevelComplete");
  SoundsManager::PlayAtOrigin(&SoundsManager::_levelWin);
}

void GameManager::UnlockNextLevel() {
  const auto& name = StaticVariables::sv_levelName;
  std::optional<int> number;
  // The number follows a five-character prefix, so "Level3" gives 3. The size check comes first
  // because a shorter name has nothing to parse and substr throws when it starts beyond the end.
  if (name && name->size() > 5) number = game::parseInt(std::string_view(*name).substr(5));
  // INT_MAX is refused because adding 1 to it below would overflow.
  if (!number || *number == INT_MAX) {
    Debug::logError(*this, "level name " +
                    (name ? "'" + *name + "'" : std::string("(not set)")) +
                    " has no level number from its sixth character on; no level unlocked");
    return;
  }
  mi_nextLvl = *number + 1;
  // Progress only rises: with 7 stored, winning level 3 again gives 4 and writes nothing.
  if (Prefs::getInt(GameSaveData::prefs_unlockedLevels) < mi_nextLvl)
    Prefs::setInt(GameSaveData::prefs_unlockedLevels, mi_nextLvl);
}

void GameManager::levelFail() {
  // A repeated call does nothing, so the page and sound come once per failure until RetryTimer or
  // BackToGame clears the flag.
  if (StaticVariables::sv_levelFailed) return;
  StaticVariables::sv_levelFailed = true;
  game::setShown(mg_timerUIDisplay, false);
  game::setShown(mg_playArea, false);
  game::setShown(mscript_levelFailUI, true);
  mb_timerSet = false;
  Debug::log("LevelFail");
  SoundsManager::PlayAtOrigin(&SoundsManager::_levelFail);
}

void GameManager::RetryTimer() {
  Debug::log("Retry Checkpoint");
  mf_collectedChck = 0;
  // Both flags must be cleared before CheckPointControl(1) below, which returns at once while
  // either is set and would leave the first gate unshown.
  StaticVariables::sv_levelFailed = false;
  StaticVariables::sv_levelComplete = false;
  game::setShown(mscript_levelFailUI, false);
  game::setShown(mscript_levelWinUI, false);
  if (!CheckPointManager::mscript_chckpnt) return;
  CheckPointManager::mscript_chckpnt->CheckPointControl(1);
  // The start marker itself is moved, so a later RetryFromCheckPoint returns to this same spot
  // until another start is set.
  if (mt_latestPosi) mt_latestPosi->setPosition(mv_retryPosi);
  game::placeAtRest(mg_carChosen.get(), mv_retryPosi);
  SetTimerInLevel(mf_retryTime, mt_latestPosi.get());
  game::setShown(mg_levelNotUI, false);
  game::setShown(mg_playArea, true);
  game::setShown(mg_timerUIDisplay, true);
}

void GameManager::BackToGame() {
  game::setOn(mrend_arrow, false);
  mb_showDirection = false;
  // Remembers where the vehicle stands now; RetryTimer places it there.
  if (mg_carChosen) mv_retryPosi = mg_carChosen->transform().position();
  game::setShown(mg_levelParent, true);
  // Cleared ahead of the chain's restart for the same reason as in RetryTimer.
  StaticVariables::sv_levelFailed = false;
  StaticVariables::sv_levelComplete = false;
  if (!CheckPointManager::mscript_chckpnt) return;
  CheckPointManager::mscript_chckpnt->CheckPointControl(1);
  game::setShown(mscript_levelWinUI, false);
  game::setShown(mscript_levelFailUI, false);
  game::setShown(mg_playArea, true);
  game::setShown(mg_levelNotUI, true);
  game::setShown(mg_timerUIDisplay, false);
  game::setShown(mg_levelDetector, true);
  game::setShown(mg_levelSelected, false);
  // Comes after any win has stored its unlocked level; _locks is null when this object has no
  // LevelLockManager.
  if (_locks) _locks->SetLocks();
}

// The scale stays at 0 until ResumeGame or the next awake of a manager.
void GameManager::PauseGame() {
  game::setShown(mg_playArea, false);
  Time::setTimeScale(0);
}

void GameManager::ResumeGame() {
  game::setShown(mg_playArea, true);
  Time::setTimeScale(1);
}

void GameManager::RetryFromCheckPoint() {
  // Moves the vehicle only: the clock keeps running and the gates counted so far stay counted.
  if (mt_latestPosi) game::placeAtRest(mg_carChosen.get(), mt_latestPosi->position());
}

void GameManager::ShowTutorial() {
  // The flag is static, so only the first call does anything, in later scenes too.
  if (StaticVariables::sv_tutorialSeen) return;
  StaticVariables::sv_tutorialSeen = true;
  game::setShown(mg_fingerObject, false);
}

void GameManager::RemoveTutorial() {}

void GameManager::DaimondScore() {
  // From an empty store, three diamonds raise this to 5000, 10000 and 15000, and the stored total
  // to 5000, 15000 and 30000.
  mf_daimondScore += kDiamondScore;
  Debug::log("Daimond Score: " + fmt::text(mf_daimondScore));
  mf_daimondCount += 1;
  if (mtext_dCount) mtext_dCount->setText(fmt::text(mf_daimondCount));
  // The stored total grows by the whole running score of the stay, so the k-th
  // diamond of a stay adds 5000 x k: the treasure-hunter thresholds count on it.
  Prefs::setFloat(GameSaveData::prefs_score, Prefs::getFloat(GameSaveData::prefs_score) + mf_daimondScore);
  // Skipped once both flags are set; until then the handler gets the total just stored, not the
  // score of this stay.
  if (!StaticVariables::sv_noviceTH || !StaticVariables::sv_mediocreTH) {
    if (!AchievementHandler::mscript_achievements) return;
    AchievementHandler::mscript_achievements->DaimondAchievements(Prefs::getFloat(GameSaveData::prefs_score));
  }
  // The count rises by one per call, so equality is met once in a stay, and the stored marker
  // keeps later stays from writing it again.
  if (mf_daimondCount == kLegendCount && Prefs::getInt(GameSaveData::prefs_legend) != kLegendCount) {
    Debug::log("Legendry Daimond achieved");
    Prefs::setInt(GameSaveData::prefs_legend, kLegendCount);
  }
}

// Members are registered under literal names, so renaming one in C++ leaves its registered name as
// it was.
void GameManager::reflect(ClassBuilder<GameManager>& c) {
  c.field("mg_playerCar", &GameManager::mg_playerCar)
      .field("mg_playArea", &GameManager::mg_playArea)
      .field("mg_arrow", &GameManager::mg_arrow)
      .field("mg_levelSelected", &GameManager::mg_levelSelected)
      .field("mg_levelDetector", &GameManager::mg_levelDetector)
      .field("mg_carChosen", &GameManager::mg_carChosen)
      .field("mf_CheckPoints", &GameManager::mf_CheckPoints)
      .field("mf_collectedChck", &GameManager::mf_collectedChck)
      .field("mf_timerLevel", &GameManager::mf_timerLevel)
      .field("mf_retryTime", &GameManager::mf_retryTime)
      .field("mb_timerSet", &GameManager::mb_timerSet)
      .field("mb_showDirection", &GameManager::mb_showDirection)
      .field("mtext_timer", &GameManager::mtext_timer)
      .field("mt_latestPosi", &GameManager::mt_latestPosi)
      .field("mt_driveDirection", &GameManager::mt_driveDirection)
      .field("mf_daimondScore", &GameManager::mf_daimondScore)
      .field("mf_daimondCount", &GameManager::mf_daimondCount)
      .field("mtext_dCount", &GameManager::mtext_dCount)
      .field("mg_timerUIDisplay", &GameManager::mg_timerUIDisplay)
      .field("mg_levelNotUI", &GameManager::mg_levelNotUI)
      .field("mscript_levelWinUI", &GameManager::mscript_levelWinUI)
      .field("mscript_levelFailUI", &GameManager::mscript_levelFailUI)
      .field("mg_levelParent", &GameManager::mg_levelParent)
      .field("mrend_arrow", &GameManager::mrend_arrow)
      .field("mt_iniPosi", &GameManager::mt_iniPosi)
      .field("mi_nextLvl", &GameManager::mi_nextLvl)
      .field("mv_retryPosi", &GameManager::mv_retryPosi)
      .field("mg_carArray", &GameManager::mg_carArray)
      .field("mgui_tuts", &GameManager::mgui_tuts)
      .field("_locks", &GameManager::_locks)
      .field("mt_lvlPosi", &GameManager::mt_lvlPosi)
      .field("levelnumber", &GameManager::levelnumber)
      .field("mi_tutsteps", &GameManager::mi_tutsteps)
      .field("gb_handBrake", &GameManager::gb_handBrake)
      .field("mg_fingerObject", &GameManager::mg_fingerObject)
      .field("newcontrols", &GameManager::newcontrols)
      .op("CheckPointsCount", &GameManager::CheckPointsCount)
      .op("LevelWinPage", &GameManager::LevelWinPage)
      .op("levelFail", &GameManager::levelFail)
      .op("RetryTimer", &GameManager::RetryTimer)
      .op("BackToGame", &GameManager::BackToGame)
      .op("PauseGame", &GameManager::PauseGame)
      .op("ResumeGame", &GameManager::ResumeGame)
      .op("RetryFromCheckPoint", &GameManager::RetryFromCheckPoint)
      .op("ShowTutorial", &GameManager::ShowTutorial)
      .op("RemoveTutorial", &GameManager::RemoveTutorial)
      .op("DaimondScore", &GameManager::DaimondScore);
}
