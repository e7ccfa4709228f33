// How far each frame of a windowed run (the desktop window, the browser
// page) steps the world. Automated runs (a frame count, a run time or an
// input script) step by the fixed frame time, as headless ones do; played
// ones by the wall time since the last frame.
#pragma once

#include <chrono>

#include "app/options.h"

namespace rl {
class World;
}

namespace app {

class FramePacer {
 public:
  // longestFrame above 0: a frame after a longer stall counts as this many
  // seconds; 0 leaves the bound to the engine.
  explicit FramePacer(const Options& options, float longestFrame = 0);

  bool fixedStep() const { return m_fixed; }
  // The time until now is no frame (a tab coming back, say).
  void restart() { m_before = Clock::now(); }
  // The step of the frame that starts now, in seconds.
  float next();
  // Steps the world one frame and keeps its in-memory log short (the lines
  // are printed and written to the log file as they come).
  void step(rl::World& world);
  // The wall time the last frame took, whatever the step was.
  float wallSeconds() const { return m_wall; }

 private:
  using Clock = std::chrono::steady_clock;
  bool m_fixed;
  float m_fixedDt;
  float m_longest;
  float m_wall = 0;
  Clock::time_point m_before = Clock::now();
};

}  // namespace app
