/*
 * Turns clock readings into world steps, one call a frame; the wall time is measured even when the
 * fixed step is used.
 */
#include "app/frame_pacer.h"

#include "engine/world.h"

namespace app {

namespace {

// Keeps the in-memory copy of the log short in long sessions.
constexpr size_t kLogLinesKept = 2000;

}  // namespace

FramePacer::FramePacer(const Options& options, float longestFrame)
    : m_fixed(options.frames || options.seconds || !options.inputFile.empty()),
      m_fixedDt(1.0f / static_cast<float>(options.fps)),
      m_longest(longestFrame) {}

float FramePacer::next() {
  const Clock::time_point now = Clock::now();
  m_wall = std::chrono::duration<float>(now - m_before).count();
  m_before = now;
  if (m_fixed) return m_fixedDt;
  // With a bound of 0.1, a 2 second stall steps the world by 0.1 while wallSeconds still reports
  // 2.
  return m_longest > 0 && m_wall > m_longest ? m_longest : m_wall;
}

void FramePacer::step(rl::World& world) {
  world.step(next());
  if (world.log().lines().size() > kLogLinesKept) world.log().clear();
}

}  // namespace app
