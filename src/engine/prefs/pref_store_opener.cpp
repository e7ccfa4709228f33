// Opens the game's one preference file and decides what happens when it cannot be used.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <system_error>

#include "engine/prefs/damaged_file.h"
#include "engine/prefs/database_pref_store.h"
#include "engine/prefs/pref_database.h"

namespace rl {
namespace {

// Why the file cannot be saved to, in the player's terms first.
std::string whyNotSaved(const PrefOpenResult& result, const std::string& folder,
                        const std::string& path) {
  std::error_code ec;
  switch (result.status) {
    case PrefOpenStatus::readOnly:
      return "it is read-only (" + result.reason + ")";
    case PrefOpenStatus::inUse:
      return "another running copy of the game is using it (" + result.reason + ")";
    case PrefOpenStatus::tooNew:
      return "a newer version of the game wrote it (" + result.reason + ")";
    default:
      if (!std::filesystem::exists(path, ec) && access(folder.c_str(), W_OK) != 0) {
        return "the folder cannot be written (" + std::string(std::strerror(errno)) + ")";
      }
      return "it cannot be opened for writing (" + result.reason + ")";
  }
}

// The values as they stand on disk, for a run that cannot save; a missing file has none.
std::vector<std::pair<std::string, PrefValue>> readWhatIsThere(const std::string& path,
                                                               std::string& note,
                                                               std::vector<std::string>& skipped) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {};
  PrefOpenResult snapshot = PrefDatabase::readSnapshot(path);
  if (snapshot.status != PrefOpenStatus::ok && !snapshot.readable) {
    note = "; its saved values could not be read either (" + snapshot.reason + ")";
    return {};
  }
  if (snapshot.status != PrefOpenStatus::ok) note = "; it is damaged (" + snapshot.reason + ") but every saved value could be read";
  skipped = std::move(snapshot.skipped);
  return std::move(snapshot.values);
}

// The values of a damaged file whose rows could all be read, saved into the new file that
// replaces it. A value that cannot be saved leaves the store in memory, as any failed write.
void carryOver(PrefOpenResult& damaged, PrefOpenResult& fresh, const std::string& path,
               const std::function<void(const std::string&)>& say) {
  for (const auto& [key, value] : damaged.values) {
    const std::string reason = fresh.database->save(key, value);
    if (!reason.empty()) {
      say("Preference store error: saving " + quotedKey(key) + " to " + path + " failed (" + reason +
          "); progress is kept in memory for this run only");
      fresh.database.reset();
      break;
    }
  }
  fresh.values = std::move(damaged.values);
  fresh.skipped = std::move(damaged.skipped);
}

}  // namespace

std::unique_ptr<PrefStore> openPrefStore(const std::string& folder, PrefLogFn log) {
  auto say = [&log](const std::string& line) {
    if (log) log(line);
  };
  auto inMemory = [&log](std::string path, std::vector<std::pair<std::string, PrefValue>> values) {
    return std::make_unique<DatabasePrefStore>(std::move(path), nullptr, std::move(values), log);
  };
  const std::string keptInMemory = "; progress is kept in memory for this run only";
  if (folder.empty()) {
    say("Preference store error: there is no data folder to save it in" + keptInMemory);
    return inMemory({}, {});
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    say("Preference store error: cannot create the folder " + folder + " (" + ec.message() + ")" +
        keptInMemory);
    return inMemory({}, {});
  }
  const std::string path = (std::filesystem::path(folder) / kPrefFileName).string();
  PrefOpenResult result = PrefDatabase::open(path);
  if (result.status == PrefOpenStatus::damaged) {
    const MovedAside moved = moveDamagedAside(path);
    if (!moved.error.empty()) {
      const std::string where = moved.target.empty() ? "" : " to " + moved.target;
      say("Preference store error: " + path + " is damaged (" + result.reason +
          ") and could not be moved aside" + where + " (" + moved.error + "); it is left as it is" +
          keptInMemory);
      return inMemory(path, {});
    }
    PrefOpenResult damaged = std::move(result);
    result = PrefDatabase::open(path);
    if (result.status != PrefOpenStatus::ok && damaged.readable) {
      // No new file either: the values read stay for this run.
      say("Preference store error: " + path + " is damaged (" + damaged.reason + "); moved it to " +
          moved.target + " but cannot save a new one (" + result.reason + ")" + keptInMemory);
      return inMemory(path, std::move(damaged.values));
    }
    if (!damaged.readable) {
      say("Preference store error: " + path + " is damaged (" + damaged.reason + "); moved it to " +
          moved.target + " and started with no saved values");
    } else if (result.status == PrefOpenStatus::ok) {
      say("Preference store error: " + path + " is damaged (" + damaged.reason + "); moved it to " +
          moved.target + " and carried its " + std::to_string(damaged.values.size()) +
          " saved values over into a new file");
      carryOver(damaged, result, path, say);
    }
  }
  std::vector<std::string> skipped;
  std::unique_ptr<PrefStore> store;
  if (result.status == PrefOpenStatus::ok) {
    skipped = std::move(result.skipped);
    const bool lostDatabase = !result.database;
    store = lostDatabase ? inMemory(path, std::move(result.values))
                         : std::make_unique<DatabasePrefStore>(path, std::move(result.database),
                                                               std::move(result.values), log);
  } else {
    // A newer layout may mean other things by its rows: none are read.
    std::string note;
    auto values = result.status == PrefOpenStatus::tooNew
                      ? std::vector<std::pair<std::string, PrefValue>>()
                      : readWhatIsThere(path, note, skipped);
    say("Preference store error: cannot save to " + path + ": " +
        whyNotSaved(result, folder, path) + note + keptInMemory);
    store = inMemory(path, std::move(values));
  }
  for (const std::string& row : skipped) {
    say("Preference store error: " + path + ": skipped the saved key " + row);
  }
  return store;
}

}  // namespace rl
