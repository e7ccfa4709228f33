// The store saved in an SQLite file: every change is committed before the call returns. After
// the file fails (or when it never opened) values live on in memory, reported once.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/cached_pref_store.h"
#include "engine/prefs/pref_database.h"

namespace rl {

class DatabasePrefStore final : public CachedPrefStore {
 public:
  // `database` may be empty: the store then only keeps values in memory.
  DatabasePrefStore(std::string path, std::unique_ptr<PrefDatabase> database,
                    std::vector<std::pair<std::string, PrefValue>> values, PrefLogFn log,
                    best_run_table::Runs runs = {});

  bool persistent() const override { return m_database != nullptr; }
  void foldJournal() override {
    if (m_database) m_database->foldJournal();
  }

 protected:
  void saveValue(const std::string& key, const PrefValue& value) override;
  void saveDelete(const std::string& key) override;
  void saveDeleteAll() override;
  void saveRun(const std::string& level, const std::string& run) override;

 private:
  void check(const std::string& what, const std::string& reason);

  std::string m_path;
  std::unique_ptr<PrefDatabase> m_database;
  PrefLogFn m_log;
};

}  // namespace rl
