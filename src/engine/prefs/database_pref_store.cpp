#include "engine/prefs/database_pref_store.h"

namespace rl {

DatabasePrefStore::DatabasePrefStore(std::string path, std::unique_ptr<PrefDatabase> database,
                                     std::vector<std::pair<std::string, PrefValue>> values,
                                     PrefLogFn log, best_run_table::Runs runs)
    : m_path(std::move(path)), m_database(std::move(database)), m_log(std::move(log)) {
  for (auto& [key, value] : values) preload(std::move(key), std::move(value));
  for (auto& [level, run] : runs) preloadRun(std::move(level), std::move(run));
}

void DatabasePrefStore::saveValue(const std::string& key, const PrefValue& value) {
  if (m_database) check("saving " + quotedKey(key), m_database->save(key, value));
}

void DatabasePrefStore::saveDelete(const std::string& key) {
  if (m_database) check("deleting " + quotedKey(key), m_database->erase(key));
}

void DatabasePrefStore::saveDeleteAll() {
  if (m_database) check("deleting every key", m_database->eraseAll());
}

void DatabasePrefStore::saveRun(const std::string& level, const std::string& run) {
  if (m_database) check("saving the best run of " + quotedKey(level), m_database->saveRun(level, run));
}

void DatabasePrefStore::check(const std::string& what, const std::string& reason) {
  if (reason.empty()) return;
  // Later changes are not tried: the file keeps a consistent older state rather than a mix of
  // saved and lost changes, and the log hears of it once.
  m_database.reset();
  if (m_log) {
    m_log("Preference store error: " + what + " to " + m_path + " failed (" + reason +
          "); progress is kept in memory for this run only");
  }
}

}  // namespace rl
