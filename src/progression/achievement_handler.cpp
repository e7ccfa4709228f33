#include "progression/achievement_handler.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/prefs.h"
#include "state/game_save_data.h"
#include "state/static_variables.h"

namespace {

struct Award {
  float threshold;
  bool* flag;
  const char* name;
};

// Distance achievements in the order they are walked, km.
const std::array<Award, 5> kDistanceAwards = {{
    {50, &StaticVariables::sv_drivingTestPassed, "Driving Test passed"},
    {150, &StaticVariables::sv_noviceDriver, "Novice Driver"},
    {350, &StaticVariables::sv_mediocreDriver, "Mediocre Driver"},
    {800, &StaticVariables::sv_proDriver, "Pro Driver"},
    {2000, &StaticVariables::sv_allCarsUnlocked, "All Car unlocked"},
}};

const Award kNoviceTH{50000, &StaticVariables::sv_noviceTH, "Novice Treasure Hunter"};
const Award kMediocreTH{125000, &StaticVariables::sv_mediocreTH, "Mediocre Treasure Hunter"};

void grant(const Award& a) {
  *a.flag = true;
  rl::Debug::log(a.name);
}

}  // namespace

void AchievementHandler::reflect(rl::ClassBuilder<AchievementHandler>& c) {
  c.field("mf_achvDist", &AchievementHandler::mf_achvDist)
      .field("mf_checkDist", &AchievementHandler::mf_checkDist)
      .field("mf_checkScore", &AchievementHandler::mf_checkScore)
      .field("mf_distTravelled", &AchievementHandler::mf_distTravelled)
      .op("CheckCompletion", &AchievementHandler::CheckCompletion)
      .op("CheckAchievements", &AchievementHandler::CheckAchievements)
      .op("DaimondAchievements", &AchievementHandler::DaimondAchievements)
      .op("CompletedAllLevels", &AchievementHandler::CompletedAllLevels)
      .op("DistanceDriven", &AchievementHandler::DistanceDriven)
      .op("addToPrefs", &AchievementHandler::addToPrefs);
}

void AchievementHandler::onEnable() {
  registerInstance(mscript_achievements, this);
}

void AchievementHandler::onDisable() {
  // Leaving the scene keeps the distance driven since the last pause.
  storeIfLoaded();
  unregisterInstance(mscript_achievements);
}

void AchievementHandler::onApplicationPause(bool paused) {
  if (paused) storeIfLoaded();
}

// Ending the game (a quit, a signal) keeps the stay's distance.
void AchievementHandler::onApplicationQuit() { storeIfLoaded(); }

// After the frame's driving: one small write now and then, never one a frame.
void AchievementHandler::lateUpdate() {
  if (!m_loaded) return;
  if (mf_achvDist == m_storedDist) {
    m_unstoredFor = 0;
    return;
  }
  m_unstoredFor += rl::Time::deltaTime();
  if (mf_achvDist - m_storedDist >= kStoreEveryKm || m_unstoredFor >= kStoreEverySeconds) addToPrefs();
}

void AchievementHandler::start() {
  mf_achvDist = rl::Prefs::getFloat(GameSaveData::prefs_driven);
  m_carry = 0;
  m_storedDist = mf_achvDist;
  m_unstoredFor = 0;
  m_loaded = true;
  CheckCompletion();
}

void AchievementHandler::update() {
  if (allDistanceAwardsHeld()) return;
  CheckAchievements();
}

void AchievementHandler::CheckCompletion() {
  mf_checkDist = rl::Prefs::getFloat(GameSaveData::prefs_driven);
  mf_checkScore = rl::Prefs::getFloat(GameSaveData::prefs_score);
  rl::Debug::log("Check Distance: " + rl::fmt::text(mf_checkDist));
  rl::Debug::log("Check Score: " + rl::fmt::text(mf_checkScore));
  // Awarded again in every scene that starts: the flags are not stored.
  for (const Award& a : kDistanceAwards)
    if (mf_checkDist >= a.threshold) grant(a);
  if (mf_checkScore >= kNoviceTH.threshold) grant(kNoviceTH);
  if (mf_checkScore >= kMediocreTH.threshold) grant(kMediocreTH);
  if (rl::Prefs::getInt(GameSaveData::prefs_unlockedLevels) > 10) {
    StaticVariables::sv_allLevelsComplete = true;
    rl::Debug::log("All levels complete");
  }
}

void AchievementHandler::CheckAchievements() {
  for (const Award& a : kDistanceAwards) {
    if (*a.flag || mf_achvDist < a.threshold) continue;
    grant(a);
    return;  // one award per frame, lowest first
  }
}

void AchievementHandler::DaimondAchievements(float _daimondScore) {
  if (_daimondScore >= kNoviceTH.threshold && !*kNoviceTH.flag) {
    grant(kNoviceTH);
    return;
  }
  if (_daimondScore >= kMediocreTH.threshold && !*kMediocreTH.flag) grant(kMediocreTH);
}

void AchievementHandler::CompletedAllLevels() {
  if (!StaticVariables::sv_allLevelsComplete) rl::Debug::log("Game Complete Achievement");
}

void AchievementHandler::DistanceDriven(float dist) {
  // A broken reading must not poison the stored total for good.
  if (!std::isfinite(dist) || dist < 0) {
    rl::Debug::logError("AchievementHandler: ignored a driven distance of " + rl::fmt::text(dist) + " m");
    return;
  }
  // Compensated sum: at hundreds of km a float total would drop the few
  // metres of one physics step.
  const double exact = static_cast<double>(mf_achvDist) + m_carry + static_cast<double>(dist / 1000.0f);
  mf_achvDist = static_cast<float>(exact);
  m_carry = exact - static_cast<double>(mf_achvDist);
}

void AchievementHandler::addToPrefs() {
  rl::Prefs::setFloat(GameSaveData::prefs_driven, mf_achvDist);
  m_storedDist = mf_achvDist;
  m_unstoredFor = 0;
}

bool AchievementHandler::allDistanceAwardsHeld() const {
  for (const Award& a : kDistanceAwards)
    if (!*a.flag) return false;
  return true;
}

// Only a total that has grown here is written: a handler that was never
// driven would write back the total it read and undo another's, and one
// that lost its registration to another's disabling still keeps its drive.
void AchievementHandler::storeIfLoaded() {
  // Before its first frame the running total is not the stored one yet:
  // writing it would wipe the player's distance.
  if (m_loaded && mf_achvDist != m_storedDist) addToPrefs();
}
