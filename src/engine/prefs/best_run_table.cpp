/*
 * Checks, reads and fills the best_runs table through SQLite statements, copying level and run out
 * as raw bytes so that zero bytes inside a run survive.
 */
#include "engine/prefs/best_run_table.h"

#include <sqlite3.h>

namespace rl::best_run_table {
namespace {

std::string bytesOf(sqlite3_stmt* st, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(st, column));
  const int size = sqlite3_column_bytes(st, column);
  // SQLite returns a null pointer for a zero-length blob, which becomes an empty string.
  return bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
}

}  // namespace

bool laidOut(sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT name || ' ' || type || ' ' || pk FROM pragma_table_info('best_runs') ORDER BY cid",
                         -1, &st, nullptr) != SQLITE_OK) {
    sqlite3_finalize(st);
    return false;
  }
  std::vector<std::string> columns;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) columns.push_back(bytesOf(st, 0));
  sqlite3_finalize(st);
  // Each entry is name, type and place in the primary key. A missing table yields no rows, so it
  // compares unequal and gives false.
  return rc == SQLITE_DONE && columns == std::vector<std::string>{"level TEXT 1", "run BLOB 0"};
}

std::string load(sqlite3* db, Runs& runs) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT level, run FROM best_runs", -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) runs.emplace_back(bytesOf(st, 0), bytesOf(st, 1));
  }
  sqlite3_finalize(st);
  return rc == SQLITE_DONE ? std::string() : std::string(sqlite3_errmsg(db));
}

// SQLITE_STATIC makes no copy: both strings must stay alive and unchanged until the statement has
// run or is bound again.
int bind(sqlite3_stmt* save, const std::string& level, const std::string& run) {
  int rc = sqlite3_bind_text64(save, 1, level.data(), level.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (rc == SQLITE_OK) rc = sqlite3_bind_blob64(save, 2, run.data(), run.size(), SQLITE_STATIC);
  return rc;
}

}  // namespace rl::best_run_table
