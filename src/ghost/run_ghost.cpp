#include "ghost/run_ghost.h"

#include <utility>

#include "driving/best_times.h"
#include "ghost/build_version.h"
#include "ghost/replay_run.h"
#include "ghost/run_recorder.h"
#include "platform/prefs.h"

namespace {

// A run of this version starts where the level puts the vehicle; one that starts far from it is
// of another course.
constexpr float kStartTolerance = 1.5f;

}  // namespace

void RunGhost::reflect(rl::ClassBuilder<RunGhost>& c) {
  c.field("mg_ghostArray", &RunGhost::mg_ghostArray)
      .field("mg_notice", &RunGhost::mg_notice)
      .field("mtext_notice", &RunGhost::mtext_notice)
      .field("mf_noticeSeconds", &RunGhost::mf_noticeSeconds);
}

void RunGhost::onEnable() { registerInstance(mscript_ghost, this); }

void RunGhost::onDisable() {
  unregisterInstance(mscript_ghost);
  remove();
}

void RunGhost::fixedUpdate() {
  switch (m_watch.step()) {
    case ghost::LevelRunWatch::Event::started:
      begin();
      return;
    case ghost::LevelRunWatch::Event::ended:
      remove();
      return;
    default:
      break;
  }
  if (!m_run || !m_object) return;
  if (m_step < m_run->steps) ++m_step;
  place();
  // Shown one step on, the ghost reaches its finish on the step whose physics took the player
  // over the line: the step the player's win is set in.
  if (m_step + 1 >= m_run->steps && !m_finished) {
    m_finished = true;
    rl::Debug::log("Ghost finished: " + m_run->level + " in " + ghost::runTimeText(m_run->steps));
  }
}

void RunGhost::update() {
  if (m_noticeLeft <= 0) return;
  m_noticeLeft -= rl::Time::unscaledDeltaTime();
  if (m_noticeLeft <= 0) showNotice(false);
}

void RunGhost::begin() {
  remove();
  const std::string& level = m_watch.level();
  const std::optional<ghost::Run>& watched = ghost::replayRun();
  const bool watching = watched && watched->level == level;
  // A run the player asked to watch or race is shown even with ghosts turned off.
  const bool asked = std::exchange(raceAsked, false);
  if (!watching && !asked && rl::Prefs::getInt(kHideKey) == 1) return;
  std::optional<ghost::Run> run;
  if (watching) {
    run = watched;
  } else if (const std::optional<std::string> bytes = rl::Prefs::bestRun(level)) {
    ghost::RunDecode best = ghost::decodeRun(*bytes);
    if (!best.run) {
      rl::Debug::logError(*this, "the best run of " + level + " cannot be raced: " + best.error);
      return;
    }
    run = std::move(best.run);
  }
  if (!run) return;
  if (std::string why = ghost::whyNotShown(*run); !why.empty()) {
    rl::Debug::log("[ghost] " + std::string(watching ? "The shared run" : "The best run") + " cannot be shown: " + why);
    notice((watching ? "Shared run from version " : "Best run from version ") + run->version + ": not shown in " +
           ghost::buildVersion());
    return;
  }
  rl::GameObject* car = m_watch.vehicle();
  const rl::Vec3 start = ghost::keyPosition(run->keys.front());
  if (car && rl::math::distance(car->transform().position(), start) > kStartTolerance) {
    rl::Debug::log("[ghost] The run of " + level + " cannot be shown: it does not start where this level starts");
    notice("This run starts elsewhere: not shown");
    return;
  }
  const int vehicle = run->vehicle;
  if (vehicle < 0 || static_cast<size_t>(vehicle) >= mg_ghostArray.size() || !mg_ghostArray[vehicle]) {
    rl::Debug::logError(*this, "no ghost at mg_ghostArray[" + std::to_string(vehicle) + "]");
    return;
  }
  m_run = std::move(run);
  m_step = 0;
  m_finished = false;
  const ghost::RunPose p = ghost::poseAt(*m_run, 1);
  m_object = rl::instantiate(*mg_ghostArray[vehicle], p.position, p.rotation);
  rl::Debug::log("Ghost: " + m_run->level + " in " + ghost::runTimeText(m_run->steps) + (watching ? " (watched)" : ""));
  // Whoever opened a shared run is told whose ghost drives beside them.
  if (watching) notice("A shared run: " + BestTimes::TimeText(m_run->seconds()) + " to beat");
}

// The pose the run had one step on: this step's physics moves the player that far before the
// frame is drawn, so ghost and player are shown at the same moment of their runs.
void RunGhost::place() {
  const ghost::RunPose p = ghost::poseAt(*m_run, m_step + 1);
  m_object->transform().setPositionAndRotation(p.position, p.rotation);
}

void RunGhost::remove() {
  if (m_object) rl::destroy(m_object.get());
  m_object = {};
  m_run.reset();
  m_step = 0;
  m_finished = false;
}

void RunGhost::showNotice(bool shown) {
  if (mg_notice) mg_notice->setActive(shown);
  else if (mtext_notice) mtext_notice->gameObject().setActive(shown);
}

void RunGhost::notice(const std::string& text) {
  if (!mtext_notice) return;
  mtext_notice->setText(text);
  showNotice(true);
  m_noticeLeft = mf_noticeSeconds;
}
