#include "engine/prefs/carry_over.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/prefs/pref_database.h"
#include "engine/prefs/pref_store.h"

namespace rl {
namespace {

// Being written; never read. A kill leaves it for the next carry-over to remove.
std::string buildingName(const std::string& path) { return path + ".carrying"; }
// Complete and flushed: the next start puts it in place if this one cannot.
std::string completeName(const std::string& path) { return path + ".carried"; }

void removeWithJournals(const std::string& file) {
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) unlink((file + suffix).c_str());
}

// A rename lasts once the folder that holds the names is flushed.
void flushFolder(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  if (folder.empty()) folder = ".";
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

bool renameOver(const std::string& from, const std::string& to, MovedAside& out) {
  if (std::rename(from.c_str(), to.c_str()) == 0) {
    flushFolder(to);
    return true;
  }
  out.error = "could not rename " + from + " to " + to + ": " + std::strerror(errno);
  return false;
}

}  // namespace

MovedAside carryIntoNewFile(const std::string& path,
                            const std::vector<std::pair<std::string, PrefValue>>& values,
                            const best_run_table::Runs& runs) {
  MovedAside out;
  const std::string building = buildingName(path);
  removeWithJournals(building);
  if (std::string reason = PrefDatabase::writeNewFile(building, values, runs); !reason.empty()) {
    removeWithJournals(building);
    out.error = reason;
    return out;
  }
  if (!renameOver(building, completeName(path), out)) return out;
  out = moveDamagedAside(path);
  if (!out.error.empty()) return out;
  renameOver(completeName(path), path, out);
  return out;
}

std::optional<MovedAside> finishCarryOver(const std::string& path) {
  if (!pathTaken(completeName(path))) return std::nullopt;
  // The complete file is there, so whatever still sits at `path` is the damaged file.
  MovedAside out = moveDamagedAside(path);
  if (out.error.empty()) renameOver(completeName(path), path, out);
  return out;
}

}  // namespace rl
