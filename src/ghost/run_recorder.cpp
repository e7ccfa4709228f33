#include "ghost/run_recorder.h"

#include "driving/run_clock.h"
#include "ghost/build_version.h"
#include "platform/prefs.h"
#include "state/static_variables.h"

namespace ghost {

std::optional<int32_t> bestRunSteps(const std::string& level) {
  const std::optional<std::string> bytes = rl::Prefs::bestRun(level);
  if (!bytes) return std::nullopt;
  const RunDecode best = decodeRun(*bytes);
  if (!best.run) return std::nullopt;
  return best.run->steps;
}

}  // namespace ghost

void RunRecorder::onEnable() { registerInstance(mscript_recorder, this); }

void RunRecorder::onDisable() { unregisterInstance(mscript_recorder); }

void RunRecorder::fixedUpdate() {
  switch (m_watch.step()) {
    case ghost::LevelRunWatch::Event::started:
      m_recording = true;
      m_vehicle = StaticVariables::sv_carSelectedNumber;
      sample(true);
      break;
    case ghost::LevelRunWatch::Event::won:
      if (!m_recording) break;
      sample(false);
      m_recording = false;
      keep({ghost::buildVersion(), m_watch.level(), m_vehicle, m_sampler.steps(), m_sampler.finish()});
      break;
    case ghost::LevelRunWatch::Event::ended:
      m_recording = false;
      break;
    case ghost::LevelRunWatch::Event::none:
      if (m_recording) sample(false);
      break;
  }
}

void RunRecorder::sample(bool first) {
  rl::GameObject* car = m_watch.vehicle();
  if (!car) {
    m_recording = false;
    return;
  }
  if (first) {
    m_sampler.begin(car->transform().position(), car->transform().rotation());
  } else if (m_sampler.steps() >= ghost::kMaxRunSteps) {
    // Longer than any run is kept: this try is not recorded.
    m_recording = false;
  } else {
    m_sampler.add(car->transform().position(), car->transform().rotation());
  }
}

// The best run is the run of the level's best time: where the scene's run clock has just
// timed this win (the result page shows its time against the best), its verdict holds, so the
// ghost a player races is always the run the page calls the best.
void RunRecorder::keep(ghost::Run run) {
  previousBest = ghost::bestRunSteps(run.level);
  const RunClock* clock = RunClock::mscript_runClock.get();
  if (clock && clock->mb_finished && clock->LastResult().won && clock->LastResult().level == run.level) {
    newBest = clock->LastResult().newBest;
  } else {
    newBest = !previousBest || run.steps < *previousBest;
  }
  if (newBest) {
    rl::Prefs::setBestRun(run.level, ghost::encodeRun(run));
    rl::Debug::log("New best run: " + run.level + " in " + ghost::runTimeText(run.steps) +
                   (previousBest ? " (was " + ghost::runTimeText(*previousBest) + ")" : ""));
  } else {
    rl::Debug::log("Run: " + run.level + " in " + ghost::runTimeText(run.steps) + "; the best run stays" +
                   (previousBest ? " " + ghost::runTimeText(*previousBest) : " the one of the best time"));
  }
  lastRun = std::move(run);
}
