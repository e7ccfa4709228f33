// Typed reads and writes over an in-memory copy of every value, shared by the in-memory store and
// the database store: reads never touch disk, and each change is handed to the subclass to save.
#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "engine/prefs/pref_store.h"
#include "platform/prefs.h"

namespace rl {

class CachedPrefStore : public PrefStore {
 public:
  int getInt(const std::string& key) const override;
  float getFloat(const std::string& key) const override;
  std::string getString(const std::string& key) const override;

  void setInt(const std::string& key, int value) override;
  void setFloat(const std::string& key, float value) override;
  void setString(const std::string& key, const std::string& value) override;

  bool hasKey(const std::string& key) const override;
  void deleteKey(const std::string& key) override;
  void deleteAll() override;

  std::vector<std::string> keys() const override;
  std::optional<PrefValue> value(const std::string& key) const override;

  std::optional<std::string> bestRun(const std::string& level) const override;
  void setBestRun(const std::string& level, const std::string& run) override;
  std::vector<std::string> bestRunLevels() const override;

 protected:
  // Each runs before the copy in memory changes; the copy takes the change whatever happens,
  // so a store that can no longer save keeps its values in memory.
  virtual void saveValue(const std::string& key, const PrefValue& value) = 0;
  virtual void saveDelete(const std::string& key) = 0;
  virtual void saveDeleteAll() = 0;
  virtual void saveRun(const std::string& level, const std::string& run) = 0;

  // Fills the copy in memory without saving (values loaded from disk).
  void preload(std::string key, PrefValue value);
  void preloadRun(std::string level, std::string run);

 private:
  void assign(const std::string& key, PrefValue value);

  std::unordered_map<std::string, PrefValue> m_values;
  std::map<std::string, std::string> m_runs;
};

}  // namespace rl
