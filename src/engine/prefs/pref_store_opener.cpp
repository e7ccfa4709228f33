// Opens the game's one preference file and decides what happens when it cannot be used.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <system_error>

#include "engine/prefs/carry_over.h"
#include "engine/prefs/damaged_file.h"
#include "engine/prefs/database_pref_store.h"
#include "engine/prefs/pref_database.h"
#include "engine/prefs/pref_store.h"

namespace rl {
namespace {

// The store holds a few dozen small values; its journal is folded at a few megabytes.
constexpr std::uintmax_t kMaxStoreFileBytes = std::uintmax_t{256} << 20;

// Why the file cannot be saved to, in the player's terms first.
std::string whyNotSaved(const PrefOpenResult& result, const std::string& folder,
                        const std::string& path) {
  // Filled by the non-throwing form of exists and never read: an error there counts as a missing
  // file.
  std::error_code ec;
  switch (result.status) {
    case PrefOpenStatus::readOnly:
      return "it is read-only (" + result.reason + ")";
    case PrefOpenStatus::inUse:
      return "another running copy of the game is using it (" + result.reason + ")";
    case PrefOpenStatus::tooNew:
      return "a newer version of the game wrote it (" + result.reason + ")";
    default:
      // The folder is blamed only when the file is missing and the folder refuses writes. access
      // runs last in the test, so errno still holds its failure when the text is built. With the
      // file present, the database's own reason is given, also for a file found damaged again
      // after it was replaced.
      if (!std::filesystem::exists(path, ec) && access(folder.c_str(), W_OK) != 0) {
        return "the folder cannot be written (" + std::string(std::strerror(errno)) + ")";
      }
      return "it cannot be opened for writing (" + result.reason + ")";
  }
}

// The values as they stand on disk, for a run that cannot save; a missing file has none.
std::vector<std::pair<std::string, PrefValue>> readWhatIsThere(const std::string& path,
                                                               std::string& note,
                                                               std::vector<std::string>& skipped,
                                                               best_run_table::Runs& runs) {
  std::error_code ec;
  // A missing file is no fault, so `note` stays empty and nothing is added to the log line.
  if (!std::filesystem::exists(path, ec)) return {};
  PrefOpenResult snapshot = PrefDatabase::readSnapshot(path);
  // Damage alone does not end the read: a snapshot that is damaged but readable goes on below, and
  // its rows are used.
  if (snapshot.status != PrefOpenStatus::ok && !snapshot.readable) {
    note = "; its saved values could not be read either (" + snapshot.reason + ")";
    return {};
  }
  if (snapshot.status != PrefOpenStatus::ok) {
    // A scan cut short after 12 values gives "but 12 saved values could be read"; one that reached
    // the end says "every saved value" instead.
    note = "; it is damaged (" + snapshot.reason + ") but " +
           (snapshot.complete ? std::string("every saved value") : std::to_string(snapshot.values.size()) + " saved values") +
           " could be read";
  }
  skipped = std::move(snapshot.skipped);
  runs = std::move(snapshot.runs);
  // The move is spelled out because a member of a local is not moved by itself on return; without
  // it the whole list would be copied.
  return std::move(snapshot.values);
}

// Anything at the store's names that is not a plain file of a sane size (a pipe, a device, a
// folder, a link to one) would hang or flood the open: the reason, or empty.
std::string notAPlainFile(const std::string& path) {
  // The companions are checked along with the database, since opening or carrying over may touch
  // them too.
  for (const char* suffix : {"", "-wal", "-journal", ".carried"}) {
    const std::string name = path + suffix;
    struct stat st;
    // lstat sees the link itself, so a name that is absent is skipped while a dangling link goes
    // on to stat, which fails and is reported. With stat alone, a dangling link would pass for a
    // missing file.
    if (lstat(name.c_str(), &st) != 0) continue;
    if (stat(name.c_str(), &st) != 0) return name + " cannot be read (" + std::strerror(errno) + ")";
    if (!S_ISREG(st.st_mode)) return name + " is not a regular file";
    // The limit is 256 << 20 = 268435456 bytes. A file of just that size passes, one byte more is
    // refused, and the shift back by 20 prints 256.
    if (static_cast<std::uintmax_t>(st.st_size) > kMaxStoreFileBytes) {
      return name + " is larger than " + std::to_string(kMaxStoreFileBytes >> 20) +
             " MB, far beyond any saved progress";
    }
  }
  return {};
}

}  // namespace

// Runs in a fixed order: check the names, finish an earlier carry-over, open, rescue or move aside
// a damaged file, then build the store. Each early return still hands back a store in memory, so
// the caller gets no null.
std::unique_ptr<PrefStore> openPrefStore(const std::string& folder, PrefLogFn log) {
  auto say = [&log](const std::string& line) {
    // Calling an empty std::function throws, so a caller without a log is served by this test.
    if (log) log(line);
  };
  auto inMemory = [&log](std::string path, std::vector<std::pair<std::string, PrefValue>> values,
                          best_run_table::Runs runs = {}) {
    // The null database is what makes this store keep its values in memory. `log` is copied rather
    // than moved, because `say` goes on using it afterwards.
    return std::make_unique<DatabasePrefStore>(std::move(path), nullptr, std::move(values), log, std::move(runs));
  };
  const std::string keptInMemory = "; progress is kept in memory for this run only";
  if (folder.empty()) {
    say("Preference store error: there is no data folder to save it in" + keptInMemory);
    return inMemory({}, {});
  }
  std::error_code ec;
  // A folder that already exists sets no error, so only a real failure ends here.
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    say("Preference store error: cannot create the folder " + folder + " (" + ec.message() + ")" +
        keptInMemory);
    return inMemory({}, {});
  }
  const std::string path = (std::filesystem::path(folder) / kPrefFileName).string();
  if (const std::string why = notAPlainFile(path); !why.empty()) {
    say("Preference store error: cannot use " + path + ": " + why + "; it is left as it is" +
        keptInMemory);
    return inMemory(path, {});
  }
  // Must come before the open, which creates a missing file and could otherwise start a new one in
  // the middle of a replacement. An empty result means there was nothing to finish.
  if (const auto finished = finishCarryOver(path)) {
    if (!finished->error.empty()) {
      say("Preference store error: cannot finish carrying the values of the damaged " + path +
          " into its new file (" + finished->error + "); it is left as it is" + keptInMemory);
      return inMemory(path, {});
    }
    say("Preference store: finished carrying the values of a damaged file into " + path +
        (finished->target.empty() ? "" : "; the damaged file is at " + finished->target));
  }
  std::error_code sizeError;
  // Asked before the open, which may write to the file. On failure file_size gives the largest
  // value, not 0. An empty file is only logged and then opened as usual.
  if (std::filesystem::exists(path, sizeError) && std::filesystem::file_size(path, sizeError) == 0 &&
      !sizeError) {
    say("Preference store: " + path + " is empty; starting as a new install");
  }
  PrefOpenResult result = PrefDatabase::open(path);
  // Damage that stopped the open before the rows were read: they are read past every check.
  if (result.status == PrefOpenStatus::damaged && !result.readable) {
    // Only the rows are taken from the salvage; status and reason stay those of the first open, so
    // the log names the damage that stopped it.
    PrefOpenResult rows = PrefDatabase::salvage(path);
    if (rows.readable) {
      result.values = std::move(rows.values);
      result.skipped = std::move(rows.skipped);
      result.runs = std::move(rows.runs);
      result.runsProblem = std::move(rows.runsProblem);
      result.complete = rows.complete;
      result.readable = true;
    }
  }
  if (result.status == PrefOpenStatus::damaged && result.readable) {
    // Moved out whole because `result` is assigned again by the second open, while the old reason,
    // counts and rows are still needed.
    PrefOpenResult damaged = std::move(result);
    const MovedAside carried = carryIntoNewFile(path, damaged.values, damaged.runs);
    if (!carried.error.empty()) {
      // No new file: the values read stay for this run, and the next start tries again.
      say("Preference store error: " + path + " is damaged (" + damaged.reason +
          ") but cannot be replaced by a new file (" + carried.error + ")" + keptInMemory);
      return inMemory(path, std::move(damaged.values), std::move(damaged.runs));
    }
    // The store is filled from what the new file gives back, not from the rescued rows. If this
    // open fails, the last branch below reports it and tries a snapshot.
    result = PrefDatabase::open(path);
    if (result.status == PrefOpenStatus::ok) {
      // With 12 values, 3 runs and a scan cut short, this reads "carried its 12 saved values and 3
      // best runs over into a new file (the rest could not be read)".
      say("Preference store error: " + path + " is damaged (" + damaged.reason + "); moved it to " +
          carried.target + " and carried its " + std::to_string(damaged.values.size()) + " saved values" +
          (damaged.runs.empty() ? "" : " and " + std::to_string(damaged.runs.size()) + " best runs") +
          " over into a new file" + (damaged.complete ? "" : " (the rest could not be read)"));
      // The new file holds only rows that could be carried, so its own list would not name the
      // ones left behind.
      result.skipped = std::move(damaged.skipped);
      result.runsProblem = std::move(damaged.runsProblem);
    }
  } else if (result.status == PrefOpenStatus::damaged) {
    // Reached when not even the salvage could read the file, so there is nothing to carry.
    const MovedAside moved = moveDamagedAside(path);
    if (!moved.error.empty()) {
      const std::string where = moved.target.empty() ? "" : " to " + moved.target;
      say("Preference store error: " + path + " is damaged (" + result.reason +
          ") and could not be moved aside" + where + " (" + moved.error + "); it is left as it is" +
          keptInMemory);
      return inMemory(path, {});
    }
    // Kept before the next line overwrites `result`, for the message after it.
    const std::string reason = std::move(result.reason);
    result = PrefDatabase::open(path);
    if (result.status == PrefOpenStatus::ok) {
      say("Preference store error: " + path + " is damaged (" + reason + "); moved it to " +
          moved.target + " and started with no saved values");
    }
  }
  std::vector<std::string> skipped;
  std::unique_ptr<PrefStore> store;
  if (result.status == PrefOpenStatus::ok) {
    skipped = std::move(result.skipped);
    if (!result.runsProblem.empty()) say("Preference store error: " + path + ": " + result.runsProblem);
    const bool lostDatabase = !result.database;
    store = lostDatabase ? inMemory(path, std::move(result.values), std::move(result.runs))
                         : std::make_unique<DatabasePrefStore>(path, std::move(result.database),
                                                               std::move(result.values), log,
                                                               std::move(result.runs));
  } else {
    std::string note;
    best_run_table::Runs runs;
    // A newer layout may mean other things by its rows: none are read, and the file is left
    // for the newer game.
    auto values = result.status == PrefOpenStatus::tooNew
                      ? std::vector<std::pair<std::string, PrefValue>>()
                      : readWhatIsThere(path, note, skipped, runs);
    // Built after the snapshot was read, because that call fills `note`.
    say("Preference store error: cannot save to " + path + ": " +
        whyNotSaved(result, folder, path) + note + keptInMemory);
    store = inMemory(path, std::move(values), std::move(runs));
  }
  // Filled by whichever branch ran, so rows dropped from a snapshot are reported like those of a
  // normal open.
  for (const std::string& row : skipped) {
    say("Preference store error: " + path + ": skipped the saved key " + row);
  }
  return store;
}

}  // namespace rl
