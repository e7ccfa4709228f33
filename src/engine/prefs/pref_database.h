// The SQLite file behind the preference store: checked and loaded at open, then one small
// transaction per change. Used by the store opener and the database store; it reports, never
// logs.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/best_run_table.h"
#include "engine/prefs/pref_store.h"
#include "platform/prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rl {

enum class PrefOpenStatus {
  ok,
  damaged,   // not a database, failed its check, or not laid out as this game lays it out
  readOnly,  // the file cannot be written
  inUse,     // another running game holds it
  tooNew,    // laid out by a newer version of the game: left as it is
  unusable,  // anything else (cannot create, I/O error)
};

class PrefDatabase;

struct PrefOpenResult {
  PrefOpenStatus status = PrefOpenStatus::unusable;
  std::string reason;                      // why, when not ok
  std::unique_ptr<PrefDatabase> database;  // set when ok and opened for writing
  std::vector<std::pair<std::string, PrefValue>> values;
  std::vector<std::string> skipped;        // rows that hold no int, float or string, and why
  best_run_table::Runs runs;               // the best run of each level that has one
  std::string runsProblem;                 // why some best runs could not be read, if so
  // Damaged, but some of its rows could still be read, whatever check failed: `values` (and
  // `runs`) hold every one that could, to carry over into a new file.
  bool readable = false;
  // The preference table read to its end; false when a damaged page cut the scan short.
  bool complete = false;
};

class PrefDatabase {
 public:
  // Opens or creates `path` for writing, held by this process alone until closed.
  static PrefOpenResult open(const std::string& path);
  // Reads `path` as it stands without writing or creating anything; never gives a database.
  static PrefOpenResult readSnapshot(const std::string& path);
  // Every row of a damaged `path` that can still be read, read as it stands (its journal
  // aside), past every check: for a file whose damage stopped the open before its rows.
  static PrefOpenResult salvage(const std::string& path);

  // Creates `path` (which must not exist) laid out as this game lays it out, holding `values`,
  // in one transaction flushed to the device; the reason on failure, else empty.
  static std::string writeNewFile(const std::string& path,
                                  const std::vector<std::pair<std::string, PrefValue>>& values,
                                  const best_run_table::Runs& runs = {});

  ~PrefDatabase();
  PrefDatabase(const PrefDatabase&) = delete;
  PrefDatabase& operator=(const PrefDatabase&) = delete;

  // Each is saved when it returns; on failure nothing changed on disk and the reason is returned.
  std::string save(const std::string& key, const PrefValue& value);
  std::string erase(const std::string& key);
  std::string eraseAll();
  std::string saveRun(const std::string& level, const std::string& run);

  // Folds the write-ahead journal into the file: the device flush that a write never pays.
  void foldJournal();
  int journalPages() const { return m_journalPages; }
  // Past this many journal pages (about 40 MB) a write folds the journal itself.
  static constexpr int kJournalPageLimit = 10000;

 private:
  explicit PrefDatabase(sqlite3* db) : m_db(db) {}
  std::string run(sqlite3_stmt* statement);
  static int journalGrew(void* self, sqlite3* db, const char* name, int pages);
  void startJournalOver();

  sqlite3* m_db;
  sqlite3_stmt* m_save = nullptr;
  sqlite3_stmt* m_erase = nullptr;
  sqlite3_stmt* m_eraseAll = nullptr;
  sqlite3_stmt* m_saveRun = nullptr;
  int m_journalPages = 0;
};

// A key as it appears in a log line: quoted, with control bytes written as \xNN.
std::string quotedKey(const std::string& key);

}  // namespace rl
