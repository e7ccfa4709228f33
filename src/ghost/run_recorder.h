// Records every try of a timed checkpoint level and of a stunt course (the vehicle's pose at
// each fixed step, kept as a run's few keys) and, when a try is won faster than the level's
// best (the best time the result page shows, where the scene times its runs), keeps it as the
// new best run. The result page and Share read the last won run
// through mscript_recorder.
#pragma once

#include <optional>

#include "ghost/level_run.h"
#include "ghost/run_record.h"
#include "ghost/run_sampler.h"
#include "platform/engine.h"

class RunRecorder : public rl::Component {
 public:
  static inline rl::Ref<RunRecorder> mscript_recorder;

  // The last won try, and the best run's length in steps before it (none: it was the first).
  std::optional<ghost::Run> lastRun;
  std::optional<int32_t> previousBest;
  bool newBest = false;

  // The try being recorded: its level and how many steps it has run (nothing between tries).
  bool recording() const { return m_recording; }
  const std::string& level() const { return m_watch.level(); }
  int32_t step() const { return m_sampler.steps(); }

  void onEnable() override;
  void onDisable() override;
  void fixedUpdate() override;

 private:
  void sample(bool first);
  void keep(ghost::Run run);

  ghost::LevelRunWatch m_watch;
  ghost::RunSampler m_sampler;
  bool m_recording = false;
  int m_vehicle = 0;
};

namespace ghost {

// The length of the best run kept for a level (any version's), or nothing.
std::optional<int32_t> bestRunSteps(const std::string& level);

}  // namespace ghost
