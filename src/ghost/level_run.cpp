/*
 * Turns polled manager state into events by comparing this step's snapshot with the last one.
 * look() builds the snapshot, and step() picks at most one event from it, then updates the try
 * flag and the level name. Each call replaces the remembered snapshot, so an extra call within a
 * step would swallow a change.
 */
#include "ghost/level_run.h"

#include "driving/game_manager.h"
#include "driving/level_manager.h"
#include "ghost/run_levels.h"
#include "ghost/run_record.h"
#include "state/static_variables.h"

namespace ghost {
namespace {

// A retry puts the vehicle exactly on the start; driving never comes back this close.
constexpr float kAtStart = 0.05f;

}  // namespace

rl::GameObject* LevelRunWatch::vehicle() const { return rl::GameObject::findWithTag("Player"); }

LevelRunWatch::Seen LevelRunWatch::look() const {
  Seen s;
  // The stunt manager is asked first and decides alone when both exist.
  if (LevelManager* stunt = LevelManager::mscript_levelManager.get()) {
    s.stunt = true;
    s.outcome = stunt->mb_win ? Outcome::won : stunt->mb_failed ? Outcome::failed : Outcome::playing;
    s.level = stunt->ms_currentLvl ? stunt->ms_currentLvl : stuntLevelOf(rl::SceneManager::activeSceneName());
    if (rl::GameObject* car = vehicle())
      s.atStart = rl::math::distance(car->transform().position(), stunt->mv_startPosi) < kAtStart;
    return s;
  }
  if (GameManager* open = GameManager::mstatic_gameManager.get()) {
    s.timerSet = open->mb_timerSet;
    // A completion flagged as a stunt level's is no win here.
    s.outcome = StaticVariables::sv_levelComplete && !StaticVariables::sv_levelTypeStunt ? Outcome::won
                : StaticVariables::sv_levelFailed                                      ? Outcome::failed
                                                                                        : Outcome::playing;
    s.level = StaticVariables::sv_levelName;
  }
  return s;
}

LevelRunWatch::Event LevelRunWatch::step() {
  const Seen now = look();
  const Seen last = m_last;
  const bool first = m_first;
  m_last = now;
  m_first = false;
  Event e = Event::none;
  if (now.stunt) {
    // A failed stunt run raises no event: the try stays open until a win, a new start or the scene
    // is left.
    if (m_inTry && now.outcome == Outcome::won) {
      e = Event::won;
    } else if (now.outcome == Outcome::playing && now.atStart && (first || !last.stunt || !last.atStart)) {
      // The course's first step, or a retry that put the vehicle back on its start (a retry
      // from a later save point goes on with the same try).
      e = Event::started;
    }
  } else if (m_inTry && now.outcome == Outcome::won) {
    // Tested before the countdown, so a win on the step that clears the timer is not reported as
    // ended.
    e = Event::won;
  } else if (m_inTry && !now.timerSet) {
    // With no manager timerSet is false, so leaving a scene in mid-try also ends here.
    e = Event::ended;
  } else if (!m_inTry && now.timerSet && now.outcome == Outcome::playing &&
             (!last.timerSet || last.outcome != Outcome::playing)) {
    e = Event::started;
  }
  if (e == Event::started) {
    // Without a valid level name the start is dropped, and m_inTry and m_level keep their values.
    if (!now.level || !isLevelName(*now.level)) return Event::none;
    m_level = *now.level;
    m_inTry = true;
  } else if (e == Event::won || e == Event::ended) {
    m_inTry = false;
  } else if (m_inTry && !now.stunt && !GameManager::mstatic_gameManager) {
    m_inTry = false;
    e = Event::ended;
  }
  return e;
}

}  // namespace ghost
