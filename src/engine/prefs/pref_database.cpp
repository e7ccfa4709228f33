#include "engine/prefs/pref_database.h"
#include "engine/prefs/pref_store.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <set>

namespace rl {
namespace {

// Only start-up waits: another game that is closing gets this long to let go of the file.
constexpr int kOpenWaitMs = 250;
// The layout this game writes, kept in the file's user version; 0 is a new, empty file. Layout 1
// held the values alone; 2 adds the best runs' table, which opening a layout 1 file adds.
constexpr int kLayoutVersion = 2;
constexpr const char* kWriteLayoutVersion = "PRAGMA user_version=2";
// The layout version is also written as the file's application id, under the game's mark
// ("RL" and the layout): a later game writes both the same way. A layout above ours whose two
// copies agree is a newer game's file, left as it is; one copy alone above ours is a flipped
// bit, which is damage.
constexpr long long kLayoutMark = 0x524C0000;
constexpr const char* kWriteLayoutMark = "PRAGMA application_id=1380712450";  // kLayoutMark + 2

std::string describe(sqlite3* db, int rc) {
  std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  const int err = db ? sqlite3_system_errno(db) : 0;
  if (err != 0) text += std::string(": ") + std::strerror(err);
  return text;
}

PrefOpenStatus classify(int rc) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return PrefOpenStatus::damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return PrefOpenStatus::inUse;
    case SQLITE_READONLY:
      return PrefOpenStatus::readOnly;
    default:
      return PrefOpenStatus::unusable;
  }
}

// The header fields that tell SQLite how it may read and write the file (bytes 18 and 19, and
// the schema format in 44 to 47) hold values no SQLite file of this game has: a damaged header,
// which SQLite answers as a read-only file or an unsupported format.
bool foreignHeader(sqlite3* db) {
  const char* path = db ? sqlite3_db_filename(db, "main") : nullptr;
  if (!path || !*path) return false;
  std::ifstream in(path, std::ios::binary);
  char header[48] = {};
  if (!in.read(header, sizeof header)) return false;
  const auto byte = [&](int i) { return static_cast<unsigned char>(header[i]); };
  const unsigned schema = (byte(44) << 24) | (byte(45) << 16) | (byte(46) << 8) | byte(47);
  return byte(18) < 1 || byte(18) > 2 || byte(19) < 1 || byte(19) > 2 || schema < 1 || schema > 4;
}

bool failed(PrefOpenResult& result, sqlite3* db, int rc) {
  result.status = foreignHeader(db) ? PrefOpenStatus::damaged : classify(rc);
  result.reason = describe(db, rc);
  return false;
}

bool refuse(PrefOpenResult& result, PrefOpenStatus status, std::string reason) {
  result.status = status;
  result.reason = std::move(reason);
  return false;
}

// Runs one statement to its end, keeping the first column of each row.
bool execute(PrefOpenResult& result, sqlite3* db, const char* sql,
             std::vector<std::string>* rows = nullptr) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (rc != SQLITE_OK) return failed(result, db, rc);
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    if (!rows) continue;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    rows->emplace_back(text ? text : "");
  }
  if (rc != SQLITE_DONE) failed(result, db, rc);
  sqlite3_finalize(st);
  return rc == SQLITE_DONE;
}

bool loadRows(PrefOpenResult& result, sqlite3* db);
bool loadRuns(PrefOpenResult& result, sqlite3* db);

// Objects of the file for a log line: the first few, control bytes escaped.
std::string namesOf(const std::vector<std::string>& objects) {
  constexpr std::size_t kNamed = 5;
  std::string out;
  for (std::size_t i = 0; i < objects.size() && i < kNamed; ++i) {
    out += (i ? ", " : "") + quotedKey(objects[i]);
  }
  if (objects.size() > kNamed) out += " and " + std::to_string(objects.size() - kNamed) + " more";
  return out;
}

// The tables this game writes, in the transaction the caller has begun.
bool createLayout(PrefOpenResult& result, sqlite3* db) {
  return execute(result, db, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID") &&
         execute(result, db, best_run_table::kCreate) && execute(result, db, kWriteLayoutVersion) &&
         execute(result, db, kWriteLayoutMark);
}

// The file's own quick check, then its layout, then the full check of a file laid out as ours.
// `fresh` tells a new, empty file, which is ours to lay out; anything else must be exactly the
// tables this game writes, under a layout version it has written. The quick check misses keys
// out of order, and in such a table a lookup misses rows that are there: a saved value would be
// written beside its old row, and the next start could read either. Such a file is refused.
bool checkLayoutAsIs(PrefOpenResult& result, sqlite3* db, bool& fresh, bool& hasRuns) {
  std::vector<std::string> check;
  if (!execute(result, db, "PRAGMA quick_check", &check)) return false;
  if (check.size() != 1 || check[0] != "ok") {
    return refuse(result, PrefOpenStatus::damaged,
                  "it failed its check: " + (check.empty() ? std::string("no answer") : check[0]));
  }
  std::vector<std::string> version;
  std::vector<std::string> objects;
  if (!execute(result, db, "PRAGMA user_version", &version) ||
      !execute(result, db,
               "SELECT type || ' ' || name FROM sqlite_master "
               "WHERE name NOT LIKE 'sqlite\\_autoindex\\_prefs\\_%' ESCAPE '\\' ORDER BY name",
               &objects)) {
    return false;
  }
  const long long layout = version.empty() ? 0 : std::atoll(version[0].c_str());
  fresh = layout == 0 && objects.empty();
  if (fresh) return true;
  // Every layout this game has written counts up from 1. A later layout is a newer game's when
  // the application id carries the same number; any other number in a file with tables (a
  // flipped bit of the header) is damage, never a newer layout to stay away from.
  if (layout > kLayoutVersion) {
    std::vector<std::string> mark;
    if (!execute(result, db, "PRAGMA application_id", &mark)) return false;
    if (!mark.empty() && std::atoll(mark[0].c_str()) == kLayoutMark + layout) {
      return refuse(result, PrefOpenStatus::tooNew, "layout " + std::to_string(layout));
    }
  }
  if (layout < 1 || layout > kLayoutVersion) {
    return refuse(result, PrefOpenStatus::damaged,
                  "its layout version " + std::to_string(layout) + " is not one this game writes");
  }
  // Objects beside the preference table (a trigger, a view, another table) are not ours: the
  // file is replaced, with the table's values carried over.
  std::vector<std::string> others;
  bool hasTable = false;
  hasRuns = false;
  for (const std::string& o : objects) {
    if (o == "table prefs") {
      hasTable = true;
    } else if (o == best_run_table::kObject) {
      hasRuns = true;
    } else {
      others.push_back(o);
    }
  }
  if (!hasTable) {
    return refuse(result, PrefOpenStatus::damaged,
                  "it holds other data than preferences (" +
                      (objects.empty() ? std::string("no preference table") : namesOf(objects)) +
                      ")");
  }
  std::vector<std::string> columns;
  if (!execute(result, db,
               "SELECT name || ' ' || type || ' ' || pk FROM pragma_table_info('prefs') "
               "ORDER BY cid",
               &columns)) {
    return false;
  }
  const std::vector<std::string> expected = {"key TEXT 1", "value  0"};
  // A best runs' table not laid out as ours is another object: the values are carried over
  // without it.
  if (hasRuns && !best_run_table::laidOut(db)) {
    hasRuns = false;
    others.push_back(best_run_table::kObject);
  }
  if (columns != expected) {
    return refuse(result, PrefOpenStatus::damaged,
                  "its preference table is not laid out as this game lays it out");
  }
  std::vector<std::string> full;
  if (!execute(result, db, "PRAGMA integrity_check", &full)) return false;
  if (full.size() != 1 || full[0] != "ok") {
    return refuse(result, PrefOpenStatus::damaged,
                  "it failed its check: " + (full.empty() ? std::string("no answer") : full[0]));
  }
  if (!others.empty()) {
    return refuse(result, PrefOpenStatus::damaged,
                  "it holds other objects beside the preference table (" + namesOf(others) + ")");
  }
  return true;
}

void salvageRows(PrefOpenResult& result, sqlite3* db);

// Whatever check found the damage (or broke off on it), every row that can still be read is
// kept to carry over.
bool checkLayout(PrefOpenResult& result, sqlite3* db, bool& fresh, bool& hasRuns) {
  if (checkLayoutAsIs(result, db, fresh, hasRuns)) return true;
  if (result.status == PrefOpenStatus::damaged) salvageRows(result, db);
  return false;
}

std::string columnBytes(sqlite3_stmt* st, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(st, column));
  const int size = sqlite3_column_bytes(st, column);
  return bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
}

void readRow(PrefOpenResult& result, sqlite3_stmt* st) {
  std::string key = columnBytes(st, 0);
  switch (sqlite3_column_type(st, 1)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 v = sqlite3_column_int64(st, 1);
      if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        result.skipped.push_back(quotedKey(key) + " holds the integer " + std::to_string(v) +
                                 ", which is out of range");
        return;
      }
      result.values.emplace_back(std::move(key), PrefValue(static_cast<int>(v)));
      return;
    }
    case SQLITE_FLOAT:
      result.values.emplace_back(std::move(key),
                                 PrefValue(static_cast<float>(sqlite3_column_double(st, 1))));
      return;
    case SQLITE_TEXT:
      result.values.emplace_back(std::move(key), PrefValue(columnBytes(st, 1)));
      return;
    case SQLITE_NULL:
      // SQLite saves a NaN float as NULL, and the store writes NULL for nothing else.
      result.values.emplace_back(std::move(key),
                                 PrefValue(std::numeric_limits<float>::quiet_NaN()));
      return;
    default:
      result.skipped.push_back(quotedKey(key) +
                               " holds binary data, not an integer, float or string");
      return;
  }
}

bool loadRows(PrefOpenResult& result, sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &st, nullptr);
  if (rc != SQLITE_OK) return failed(result, db, rc);
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) readRow(result, st);
  if (rc != SQLITE_DONE) failed(result, db, rc);
  sqlite3_finalize(st);
  return rc == SQLITE_DONE;
}

// Rows in key order until the scan breaks off; true when it reached the end.
bool scanRows(PrefOpenResult& into, sqlite3* db, const char* sql) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) readRow(into, st);
  }
  sqlite3_finalize(st);
  return rc == SQLITE_DONE;
}

// Every row of the preference table that still reads, whatever else is wrong with the file: the
// table in key order, and where that breaks off at a damaged page, from its far end back to it.
// The best runs come along as far as they read.
void salvageRows(PrefOpenResult& result, sqlite3* db) {
  result.values.clear();
  result.skipped.clear();
  result.runs.clear();
  result.complete = scanRows(result, db, "SELECT key, value FROM prefs");
  if (!result.complete) {
    PrefOpenResult tail;
    scanRows(tail, db, "SELECT key, value FROM prefs ORDER BY key DESC");
    std::set<std::string> seen;
    for (const auto& entry : result.values) seen.insert(entry.first);
    for (auto& entry : tail.values)
      if (seen.insert(entry.first).second) result.values.push_back(std::move(entry));
    for (std::string& row : tail.skipped) result.skipped.push_back(std::move(row));
  }
  if (best_run_table::laidOut(db)) loadRuns(result, db);
  result.readable = !result.values.empty() || !result.runs.empty();
}

// The best runs are carried as far as they read: a run lost to damage costs a ghost, never a
// saved value, so a table that breaks off is noted and the values go on.
bool loadRuns(PrefOpenResult& result, sqlite3* db) {
  const std::string reason = best_run_table::load(db, result.runs);
  if (reason.empty()) return true;
  result.runsProblem = "only " + std::to_string(result.runs.size()) +
                       " best runs could be read; the others are lost (" + reason + ")";
  return false;
}

// A file URI for `path`, so that read-only options can be given with it.
std::string fileUri(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  // An empty authority keeps a path that starts with "//" from being read as a host name.
  std::string uri = !path.empty() && path[0] == '/' ? "file://" : "file:";
  for (unsigned char c : path) {
    if (std::isalnum(c) || std::strchr("/._~-", c)) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri;
}

int bindText(sqlite3_stmt* st, int index, const std::string& text) {
  return sqlite3_bind_text64(st, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int bindValue(sqlite3_stmt* st, int index, const PrefValue& value) {
  if (const int* i = std::get_if<int>(&value)) return sqlite3_bind_int(st, index, *i);
  if (const float* f = std::get_if<float>(&value)) {
    return sqlite3_bind_double(st, index, static_cast<double>(*f));
  }
  return bindText(st, index, std::get<std::string>(value));
}

}  // namespace

PrefOpenResult PrefDatabase::open(const std::string& path) {
  PrefOpenResult result;
  sqlite3* db = nullptr;
  const int rc =
      sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Owns the connection from here, so every early return closes it.
  std::unique_ptr<PrefDatabase> database(new PrefDatabase(db));
  if (rc != SQLITE_OK) {
    failed(result, db, rc);
    return result;
  }
  sqlite3_extended_result_codes(db, 1);
  // Closing would otherwise fold a journal into a damaged file, or delete it, before the two
  // could be moved aside as they were found.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (sqlite3_db_readonly(db, "main") == 1) {
    refuse(result, PrefOpenStatus::readOnly, "no write permission");
    return result;
  }
  sqlite3_busy_timeout(db, kOpenWaitMs);
  // The lock is taken now and held for the whole run: a second running game finds the file in
  // use instead of both saving over each other's values, and the journal's index stays in this
  // process's memory (no shared-memory file). Nothing is written before the file has passed
  // its check.
  bool fresh = false;
  bool hasRuns = false;
  if (!execute(result, db, "PRAGMA locking_mode=EXCLUSIVE") ||
      !execute(result, db, "BEGIN EXCLUSIVE") || !execute(result, db, "COMMIT") ||
      !checkLayout(result, db, fresh, hasRuns)) {
    return result;
  }
  // Write-ahead journal with synchronous=NORMAL: a commit has handed its journal frame to the
  // operating system when it returns, so a killed process loses nothing that returned; the
  // journal is flushed to the device only at checkpoints, so a power cut may roll back the last
  // commits but never leaves a damaged file. synchronous=FULL would flush the device on every
  // diamond, far more than a frame can spend on a phone.
  std::vector<std::string> mode;
  if (!execute(result, db, "PRAGMA journal_mode=WAL", &mode)) return result;
  if (mode.empty() || mode[0] != "wal") {
    refuse(result, PrefOpenStatus::unusable, "it cannot keep a write-ahead journal");
    return result;
  }
  // A checkpoint flushes the device, far beyond a frame's budget, so a write never runs one
  // (the hook below replaces SQLite's automatic fold): the journal is folded at start-up
  // (below), when the game asks at a scene load, a pause or the background, and when the store
  // closes.
  if (!execute(result, db, "PRAGMA synchronous=NORMAL")) return result;
  sqlite3_wal_hook(db, &PrefDatabase::journalGrew, database.get());
  if (fresh) {
    if (!execute(result, db, "BEGIN") || !createLayout(result, db) ||
        !execute(result, db, "COMMIT")) {
      return result;
    }
  } else if (!loadRows(result, db)) {
    return result;
  } else if (!hasRuns) {
    // A file of the layout before the best runs: it gains their table, empty.
    if (!execute(result, db, "BEGIN") || !execute(result, db, best_run_table::kCreate) ||
        !execute(result, db, kWriteLayoutVersion) || !execute(result, db, kWriteLayoutMark) ||
        !execute(result, db, "COMMIT")) {
      return result;
    }
  } else {
    loadRuns(result, db);
  }
  // Each run starts with an empty journal. A fold that fails (a full disk) loses nothing: the
  // journal stays valid and is folded later.
  if (sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) ==
      SQLITE_OK) {
    database->startJournalOver();
  }
  struct Prepared {
    sqlite3_stmt** target;
    const char* sql;
  };
  const Prepared statements[] = {
      {&database->m_save, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)"},
      {&database->m_erase, "DELETE FROM prefs WHERE key = ?1"},
      {&database->m_eraseAll, "DELETE FROM prefs"},
      {&database->m_saveRun, best_run_table::kSave},
  };
  for (const Prepared& p : statements) {
    const int prc = sqlite3_prepare_v3(db, p.sql, -1, SQLITE_PREPARE_PERSISTENT, p.target, nullptr);
    if (prc != SQLITE_OK) {
      failed(result, db, prc);
      return result;
    }
  }
  // The lock is ours now: a write never waits. The file is sound, so closing may fold the
  // journal into it again.
  sqlite3_busy_timeout(db, 0);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  result.status = PrefOpenStatus::ok;
  result.database = std::move(database);
  return result;
}

PrefOpenResult PrefDatabase::readSnapshot(const std::string& path) {
  PrefOpenResult result;
  sqlite3* db = nullptr;
  // Immutable: no lock, no journal and no shared-memory file are made next to a file that may
  // not be changed. A journal left by a killed game is not read, and stays for a later run.
  const std::string uri = fileUri(path) + "?mode=ro&immutable=1";
  const int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  std::unique_ptr<PrefDatabase> closer(new PrefDatabase(db));
  if (rc != SQLITE_OK) {
    failed(result, db, rc);
    return result;
  }
  sqlite3_extended_result_codes(db, 1);
  bool fresh = false;
  bool hasRuns = false;
  if (!checkLayout(result, db, fresh, hasRuns)) return result;
  if (!fresh && !loadRows(result, db)) return result;
  if (hasRuns) loadRuns(result, db);
  result.status = PrefOpenStatus::ok;
  return result;
}

PrefOpenResult PrefDatabase::salvage(const std::string& path) {
  PrefOpenResult result;
  sqlite3* db = nullptr;
  const std::string uri = fileUri(path) + "?mode=ro&immutable=1";
  const int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  std::unique_ptr<PrefDatabase> closer(new PrefDatabase(db));
  result.status = PrefOpenStatus::damaged;
  if (rc == SQLITE_OK) salvageRows(result, db);
  return result;
}

std::string PrefDatabase::writeNewFile(const std::string& path,
                                       const std::vector<std::pair<std::string, PrefValue>>& values,
                                       const best_run_table::Runs& runs) {
  PrefOpenResult result;
  sqlite3* db = nullptr;
  const int rc =
      sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  PrefDatabase closer(db);
  if (rc != SQLITE_OK) {
    failed(result, db, rc);
    return result.reason;
  }
  sqlite3_extended_result_codes(db, 1);
  // One transaction in a rollback journal, flushed to the device at its commit: the closed file
  // holds every value or none, with no journal beside it.
  if (!execute(result, db, "PRAGMA synchronous=FULL") || !execute(result, db, "BEGIN") ||
      !createLayout(result, db)) {
    return result.reason;
  }
  sqlite3_stmt* insert = nullptr;
  int prc = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1,
                               &insert, nullptr);
  if (prc != SQLITE_OK) {
    failed(result, db, prc);
    return result.reason;
  }
  closer.m_save = insert;
  for (const auto& [key, value] : values) {
    const std::string reason = closer.save(key, value);
    if (!reason.empty()) return reason;
  }
  prc = sqlite3_prepare_v2(db, best_run_table::kSave, -1, &closer.m_saveRun, nullptr);
  if (prc != SQLITE_OK) {
    failed(result, db, prc);
    return result.reason;
  }
  for (const auto& [level, run] : runs) {
    const std::string reason = closer.saveRun(level, run);
    if (!reason.empty()) return reason;
  }
  if (!execute(result, db, "COMMIT")) return result.reason;
  return {};
}

PrefDatabase::~PrefDatabase() {
  sqlite3_finalize(m_save);
  sqlite3_finalize(m_erase);
  sqlite3_finalize(m_eraseAll);
  sqlite3_finalize(m_saveRun);
  sqlite3_close(m_db);
}

std::string PrefDatabase::save(const std::string& key, const PrefValue& value) {
  const int rc = bindText(m_save, 1, key);
  const int vrc = rc == SQLITE_OK ? bindValue(m_save, 2, value) : rc;
  if (vrc != SQLITE_OK) {
    // An unbound value would be saved as NULL: refuse instead.
    sqlite3_clear_bindings(m_save);
    return sqlite3_errstr(vrc);
  }
  return run(m_save);
}

std::string PrefDatabase::erase(const std::string& key) {
  const int rc = bindText(m_erase, 1, key);
  if (rc != SQLITE_OK) {
    sqlite3_clear_bindings(m_erase);
    return sqlite3_errstr(rc);
  }
  return run(m_erase);
}

std::string PrefDatabase::eraseAll() { return run(m_eraseAll); }

std::string PrefDatabase::saveRun(const std::string& level, const std::string& bytes) {
  const int rc = best_run_table::bind(m_saveRun, level, bytes);
  if (rc != SQLITE_OK) {
    sqlite3_clear_bindings(m_saveRun);
    return sqlite3_errstr(rc);
  }
  return run(m_saveRun);
}

std::string PrefDatabase::run(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  std::string reason = rc == SQLITE_DONE ? std::string() : describe(m_db, rc);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  // A game that never loads a scene or pauses still keeps its journal bounded.
  if (reason.empty() && m_journalPages >= kJournalPageLimit) foldJournal();
  return reason;
}

int PrefDatabase::journalGrew(void* self, sqlite3*, const char*, int pages) {
  static_cast<PrefDatabase*>(self)->m_journalPages = pages;
  return SQLITE_OK;
}

void PrefDatabase::foldJournal() {
  if (m_journalPages == 0) return;
  // Passive: the lock is this process's, so it folds every page. One that fails (a full disk)
  // loses nothing; the journal stays valid and is folded next time.
  if (sqlite3_wal_checkpoint_v2(m_db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) ==
      SQLITE_OK) {
    startJournalOver();
  }
}

void PrefDatabase::startJournalOver() {
  // The first commit into a folded journal writes the journal's header over and flushes it to
  // the device before anything else (so that a power cut cannot mix old and new frames). That
  // flush is paid here, off the frame, by a commit that changes no value: the layout version
  // written again. The game's next write then only appends to the journal. One that fails
  // loses nothing; the next write pays the flush instead.
  sqlite3_exec(m_db, kWriteLayoutVersion, nullptr, nullptr, nullptr);
  // The page that commit left in the journal needs no fold of its own.
  m_journalPages = 0;
}

std::string quotedKey(const std::string& key) {
  static const char* hex = "0123456789abcdef";
  std::string out = "\"";
  for (unsigned char c : key) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
  return out;
}

}  // namespace rl
