/*
 * Follows the current run by watching the level state of the other managers, and freezes a result
 * when it ends. A stunt course takes precedence over the open world wherever both could answer.
 * Either the update or a result page may call Finish first; mb_finished makes the second call
 * return the stored result.
 */
#include "driving/run_clock.h"

#include <algorithm>

#include "driving/best_times.h"
#include "driving/game_manager.h"
#include "driving/level_manager.h"
#include "state/static_variables.h"

using namespace rl;

namespace {

GameManager* openWorld() { return GameManager::mstatic_gameManager.get(); }
LevelManager* stuntCourse() { return LevelManager::mscript_levelManager.get(); }

// The countdown used up, never more than the level's time.
float countdownUsed(const GameManager& m) { return std::clamp(m.mf_retryTime - m.mf_timerLevel, 0.0f, m.mf_retryTime); }

}  // namespace

void RunClock::onEnable() { registerInstance(mscript_runClock, this); }
void RunClock::onDisable() { unregisterInstance(mscript_runClock); }

std::optional<std::string> RunClock::LevelName() const {
  if (const LevelManager* m = stuntCourse()) return m->ms_currentLvl;
  if (openWorld() && !StaticVariables::sv_levelTypeStunt) return StaticVariables::sv_levelName;
  return std::nullopt;
}

bool RunClock::Running() const {
  if (mb_finished) return false;
  if (const LevelManager* m = stuntCourse()) return !m->mb_win && !m->mb_failed;
  if (const GameManager* m = openWorld()) return m->mb_timerSet;
  return false;
}

// In the open world the countdown is read live, so a caller need not wait for this frame's update:
// a limit of 60 with 45 left gives 15.
float RunClock::RunSeconds() const {
  const GameManager* m = openWorld();
  if (!stuntCourse() && m && m->mb_timerSet && !mb_finished) return countdownUsed(*m);
  return mf_runTime;
}

void RunClock::update() {
  if (stuntCourse()) {
    FollowStuntRun();
    return;
  }
  const GameManager* m = openWorld();
  if (!m) return;
  if (m->mb_timerSet) {
    // A level started, or started again by a retry.
    if (mb_finished) mb_finished = false;
    mf_runTime = countdownUsed(*m);
    m_counting = true;
  } else if (m_counting && !mb_finished) {
    // The countdown stopped since the last update and no page has ended the run yet, so it ends
    // here with the last time stored.
    m_counting = false;
    Finish(StaticVariables::sv_levelComplete && !StaticVariables::sv_levelFailed);
  }
}

void RunClock::FollowStuntRun() {
  const LevelManager& m = *stuntCourse();
  const bool ended = m.mb_win || m.mb_failed;
  if (!mb_finished && ended) Finish(m.mb_win);
  if (mb_finished) {
    // Returning here keeps the ending frame and the wait on the result page out of the run's time.
    if (ended) return;
    // A retry. Back at the start the run begins again; from a save point it goes on.
    mb_finished = false;
    if (m.mg_playerCar) {
      const Vec3 at = m.mg_playerCar->transform().position();
      // The nearer of the two positions tells which retry it was. A tie counts as the start, as
      // when both are the same place.
      if (math::distance(at, m.mv_startPosi) <= math::distance(at, m.mv_retryPosi)) mf_runTime = 0;
    }
  }
  mf_runTime += Time::deltaTime();
}

const RunClock::Result& RunClock::Finish(bool won) {
  if (mb_finished) return m_result;
  // Must precede setting mb_finished, after which RunSeconds no longer reads the countdown.
  mf_runTime = RunSeconds();
  mb_finished = true;
  m_result = Result{};
  m_result.level = LevelName();
  m_result.seconds = mf_runTime;
  m_result.won = won;
  if (m_result.level) {
    // Read before Record, which may replace the stored best.
    m_result.bestBefore = BestTimes::Best(*m_result.level);
    if (won) m_result.newBest = BestTimes::Record(*m_result.level, mf_runTime);
  }
  Debug::log(std::string(won ? "Run won in " : "Run ended after ") + BestTimes::TimeText(mf_runTime));
  if (m_result.newBest) Debug::log("New best time for " + *m_result.level);
  return m_result;
}

void RunClock::reflect(ClassBuilder<RunClock>& c) {
  c.field("mf_runTime", &RunClock::mf_runTime).field("mb_finished", &RunClock::mb_finished);
}
