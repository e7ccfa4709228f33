#include "driving/best_times.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/engine.h"
#include "platform/prefs.h"

namespace {

// No run lasts a hundred hours; a stored value beyond it is no time.
constexpr double kLongest = 360000;

// Hundredths, the finest step a page shows, so that a time and its difference
// agree with what the player reads.
long long hundredths(float seconds) {
  const double s = std::isfinite(seconds) ? std::clamp(static_cast<double>(seconds), -kLongest, kLongest) : 0.0;
  return std::llround(s * 100.0);
}

bool usable(float seconds) { return std::isfinite(seconds) && seconds > 0 && seconds < kLongest; }

}  // namespace

std::string BestTimes::Key(std::string_view levelName) { return "BestTime_" + std::string(levelName); }

std::optional<float> BestTimes::Best(std::string_view levelName) {
  const std::string key = Key(levelName);
  if (levelName.empty() || !rl::Prefs::hasKey(key)) return std::nullopt;
  const float best = rl::Prefs::getFloat(key);
  if (usable(best)) return best;
  // Kept as it is: the next win writes over it.
  rl::Debug::logError("BestTimes: stored '" + key + "' holds no time (" + rl::fmt::text(best) +
                      "); the level counts as never won until its next win");
  return std::nullopt;
}

bool BestTimes::Beats(float seconds, std::optional<float> best) {
  return usable(seconds) && (!best || hundredths(seconds) < hundredths(*best));
}

bool BestTimes::Record(std::string_view levelName, float seconds) {
  if (levelName.empty() || !Beats(seconds, Best(levelName))) return false;
  rl::Prefs::setFloat(Key(levelName), seconds);
  return true;
}

std::string BestTimes::TimeText(float seconds) {
  const long long h = hundredths(std::max(0.0f, seconds));
  char out[32];
  std::snprintf(out, sizeof out, "%lld:%02lld.%02lld", h / 6000, h / 100 % 60, h % 100);
  return out;
}

std::string BestTimes::DifferenceText(float seconds, float best) {
  const long long d = hundredths(seconds) - hundredths(best);
  char out[32];
  std::snprintf(out, sizeof out, "%c%lld.%02lld s", d < 0 ? '-' : '+', std::llabs(d) / 100, std::llabs(d) % 100);
  return out;
}
