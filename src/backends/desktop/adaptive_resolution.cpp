#include "backends/desktop/adaptive_resolution.h"

#include <algorithm>

namespace rl {

namespace {

// A step up is on trial for this long: long frames within it undo it.
constexpr double kTrialSeconds = 3;

}  // namespace

void AdaptiveResolution::frame(double seconds) {
  if (!(seconds >= 0)) return;
  if (seconds > kStallSeconds) {
    m_windowSeconds = 0;
    m_windowFrames = 0;
    return;
  }
  m_windowSeconds += seconds;
  ++m_windowFrames;
  if (m_windowSeconds < kWindowSeconds) return;
  const double span = m_windowSeconds;
  const double mean = span / m_windowFrames;
  m_windowSeconds = 0;
  m_windowFrames = 0;
  if (m_sinceUp >= 0) m_sinceUp += span;
  if (mean > m_target * kLongFactor) {
    m_steadySeconds = 0;
    if (++m_longWindows < 2) return;
    m_longWindows = 0;
    // The bigger share just tried is too much for now: wait twice as long before the next try.
    if (m_sinceUp >= 0 && m_sinceUp <= kTrialSeconds) m_upWait = std::min(m_upWait * 2, kLongestUpWait);
    m_sinceUp = -1;
    m_level = std::min(m_level + 1, static_cast<int>(kShares.size()) - 1);
    return;
  }
  m_longWindows = 0;
  m_steadySeconds += span;
  // A try that held: the machine has room again, and the next step up need not wait long.
  if (m_sinceUp > kTrialSeconds) {
    m_sinceUp = -1;
    m_upWait = kFirstUpWait;
  }
  if (m_level > 0 && m_steadySeconds >= m_upWait) {
    --m_level;
    m_steadySeconds = 0;
    m_sinceUp = 0;
  }
}

}  // namespace rl
