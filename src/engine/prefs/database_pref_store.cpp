#include "engine/prefs/database_pref_store.h"
#include "engine/prefs/pref_store.h"

namespace rl {

DatabasePrefStore::DatabasePrefStore(std::string path, std::unique_ptr<PrefDatabase> database,
                                     std::vector<std::pair<std::string, PrefValue>> values,
                                     PrefLogFn log, best_run_table::Runs runs)
    : m_path(std::move(path)), m_database(std::move(database)), m_log(std::move(log)) {
  for (auto& [key, value] : values) preload(std::move(key), std::move(value));
  for (auto& [level, run] : runs) preloadRun(std::move(level), std::move(run));
}

// The log may be gone with the rest of the game by now: the last try says nothing.
DatabasePrefStore::~DatabasePrefStore() {
  m_log = nullptr;
  if (m_database) saveWaiting();
}

// Each change first lets what waits go to the file, in one go that stops at the first failure:
// while the disk refuses, a change costs one failed write, not one per waiting key. A change
// that waits is tried again with the value memory holds then.
void DatabasePrefStore::saveOrWait(std::set<std::string>& waiting, const std::string& name,
                                   const std::function<std::string()>& write, const char* doing) {
  if (!m_database) return;
  waiting.erase(name);
  if (!saveWaiting()) {
    waiting.insert(name);
    return;
  }
  if (const std::string reason = write(); !reason.empty()) {
    waiting.insert(name);
    failed(doing + quotedKey(name), reason);
  }
}

void DatabasePrefStore::saveValue(const std::string& key, const PrefValue& value) {
  saveOrWait(m_keysWaiting, key, [&] { return m_database->save(key, value); }, "saving ");
}

void DatabasePrefStore::saveDelete(const std::string& key) {
  saveOrWait(m_keysWaiting, key, [&] { return m_database->erase(key); }, "deleting ");
}

void DatabasePrefStore::saveDeleteAll() {
  if (!m_database) return;
  // Every key goes: what waited for a key is settled by the erase.
  m_keysWaiting.clear();
  if (const std::string reason = m_database->eraseAll(); !reason.empty()) {
    m_eraseAllWaiting = true;
    failed("deleting every key", reason);
    return;
  }
  m_eraseAllWaiting = false;
}

void DatabasePrefStore::saveRun(const std::string& level, const std::string& run) {
  saveOrWait(m_runsWaiting, level, [&] { return m_database->saveRun(level, run); }, "saving the best run of ");
}

void DatabasePrefStore::foldJournal() {
  if (!m_database) return;
  saveWaiting();
  m_database->foldJournal();
}

bool DatabasePrefStore::saveWaiting() {
  if (!savingHeldBack()) return true;
  if (m_eraseAllWaiting) {
    if (!m_database->eraseAll().empty()) return false;
    m_eraseAllWaiting = false;
  }
  while (!m_keysWaiting.empty()) {
    const std::string& key = *m_keysWaiting.begin();
    const std::optional<PrefValue> now = value(key);
    if (!(now ? m_database->save(key, *now) : m_database->erase(key)).empty()) return false;
    m_keysWaiting.erase(m_keysWaiting.begin());
  }
  while (!m_runsWaiting.empty()) {
    const std::string& level = *m_runsWaiting.begin();
    if (const std::optional<std::string> run = bestRun(level); run && !m_database->saveRun(level, *run).empty()) {
      return false;
    }
    m_runsWaiting.erase(m_runsWaiting.begin());
  }
  if (m_reported && m_log) m_log("Preference store: the changes that waited in memory are saved to " + m_path);
  m_reported = false;
  return true;
}

void DatabasePrefStore::failed(const std::string& what, const std::string& reason) {
  // Once for each time the file stops taking changes, not once a change.
  if (m_reported || !m_log) return;
  m_reported = true;
  m_log("Preference store error: " + what + " to " + m_path + " failed (" + reason +
        "); the change waits in memory and is saved as soon as the file takes it again");
}

}  // namespace rl
