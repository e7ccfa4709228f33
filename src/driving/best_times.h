// The best time of each level: one stored float per level, the seconds of
// its fastest won run, under "BestTime_" and the level name ("BestTime_Level3").
// Read and written through the preference store like all progress; the
// progress keys of GameSaveData are never touched. The result pages, the
// run clock and anything racing a past run read it here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct BestTimes {
  BestTimes() = delete;

  // The stored key of a level's best time.
  static std::string Key(std::string_view levelName);
  // The best time of the level, or nothing when it was never won (or the
  // stored value is no time at all: not above 0, not below a hundred hours,
  // not a number; that is logged and then read as none).
  static std::optional<float> Best(std::string_view levelName);
  // Whether a run of `seconds` beats `best` as the pages show times (to the
  // hundredth); any run beats no best at all.
  static bool Beats(float seconds, std::optional<float> best);
  // Records a won run of `seconds`: stored when it beats the level's best.
  // True when it was stored.
  static bool Record(std::string_view levelName, float seconds);

  // A time as the pages show it: minutes, seconds and hundredths, "1:05.20".
  static std::string TimeText(float seconds);
  // A run against the best, in seconds with a sign: "-1.24 s" is faster.
  static std::string DifferenceText(float seconds, float best);
};
