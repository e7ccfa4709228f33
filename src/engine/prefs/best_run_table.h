// The best runs' table of the preference file: one recorded run (its bytes) per level, beside
// the values and saved the same way. The preference database lays it out, checks it, loads it
// and writes it through these; nothing else touches it.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace rl::best_run_table {

using Runs = std::vector<std::pair<std::string, std::string>>;  // level, run

inline constexpr const char* kObject = "table best_runs";
inline constexpr const char* kCreate =
    "CREATE TABLE best_runs(level TEXT PRIMARY KEY NOT NULL, run BLOB NOT NULL) WITHOUT ROWID";
inline constexpr const char* kSave = "INSERT OR REPLACE INTO best_runs(level, run) VALUES(?1, ?2)";

// Whether the file's table has the columns this game gives it; false also when it cannot be
// asked.
bool laidOut(sqlite3* db);

// Every run in the table, added to `runs`; the reason when the table cannot be read to its end
// (`runs` then holds what could be), else empty.
std::string load(sqlite3* db, Runs& runs);

// Binds a level and its run to the prepared kSave statement; an SQLite result code.
int bind(sqlite3_stmt* save, const std::string& level, const std::string& run);

}  // namespace rl::best_run_table
