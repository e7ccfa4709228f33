// The store saved in an SQLite file: every change is committed before the call returns. A change
// the file does not take (a full disk) waits in memory and is saved again at the next change and
// whenever the engine folds the journal (a scene load, a pause, the background, the quit), so
// whatever the disk takes once space is back is stored. Without a file (when it never opened)
// values live on in memory, reported once.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/cached_pref_store.h"
#include "engine/prefs/pref_database.h"
#include "engine/prefs/pref_store.h"

namespace rl {

class DatabasePrefStore final : public CachedPrefStore {
 public:
  // `database` may be empty: the store then only keeps values in memory.
  DatabasePrefStore(std::string path, std::unique_ptr<PrefDatabase> database,
                    std::vector<std::pair<std::string, PrefValue>> values, PrefLogFn log,
                    best_run_table::Runs runs = {});
  // A last try for what still waits: the store closes at the end of the run.
  ~DatabasePrefStore() override;

  bool persistent() const override { return m_database != nullptr; }
  bool savingHeldBack() const override {
    return m_eraseAllWaiting || !m_keysWaiting.empty() || !m_runsWaiting.empty();
  }
  void foldJournal() override;

 protected:
  void saveValue(const std::string& key, const PrefValue& value) override;
  void saveDelete(const std::string& key) override;
  void saveDeleteAll() override;
  void saveRun(const std::string& level, const std::string& run) override;

 private:
  // Saves what waits, an erase of every key first, stopping at the first failure; true when
  // nothing is left waiting.
  bool saveWaiting();
  // `name` waits in `waiting` unless what waits before it, then `write`, go to the file; a
  // failure is told as `doing` and the quoted name.
  void saveOrWait(std::set<std::string>& waiting, const std::string& name, const std::function<std::string()>& write,
                  const char* doing);
  void failed(const std::string& what, const std::string& reason);

  std::string m_path;
  std::unique_ptr<PrefDatabase> m_database;
  PrefLogFn m_log;
  // What the file has not taken yet. A key is saved as memory holds it when it is tried again
  // (or erased when memory no longer has it); so is a level's best run.
  bool m_eraseAllWaiting = false;
  std::set<std::string> m_keysWaiting;
  std::set<std::string> m_runsWaiting;
  bool m_reported = false;  // the log has heard of the changes waiting
};

}  // namespace rl
