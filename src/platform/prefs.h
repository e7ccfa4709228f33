// The persistent preference store as game code sees it: integers, floats and strings by key,
// and each level's best run. The app opens the one store at start-up (engine/prefs/pref_store.h).
#pragma once

#include <optional>
#include <string>

namespace rl {

// What game code calls. Every call goes to the store the app set, or, before that, to one
// in-memory store of the process, so that a test or a run without a store never crashes.
class Prefs {
 public:
  Prefs() = delete;

  static int getInt(const std::string& key);
  static float getFloat(const std::string& key);
  static std::string getString(const std::string& key);
  static void setInt(const std::string& key, int value);
  static void setFloat(const std::string& key, float value);
  static void setString(const std::string& key, const std::string& value);
  static bool hasKey(const std::string& key);
  static void deleteKey(const std::string& key);
  static std::optional<std::string> bestRun(const std::string& level);
  static void setBestRun(const std::string& level, const std::string& run);
};

}  // namespace rl
