#include "engine/prefs/damaged_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace rl {

bool pathTaken(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

namespace {

// SQLite keeps these beside the file; a stale journal left at the old name would be read into
// the new file.
constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};
constexpr int kMaxTries = 1000;


// An empty journal holds nothing; the check of the damaged file may itself have made one.
bool removeIfEmpty(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0 &&
         unlink(path.c_str()) == 0;
}

// Fails with EEXIST when `to` is taken, at the moment of the move.
#if defined(__EMSCRIPTEN__)
// The browser's file system has neither the no-replace rename nor hard links. Its only writer
// is this page's one thread (a second tab of the game is refused), so a name found free stays
// free until the rename.
bool renameNoReplace(const std::string& from, const std::string& to) {
  if (pathTaken(to)) {
    errno = EEXIST;
    return false;
  }
  return std::rename(from.c_str(), to.c_str()) == 0;
}
#else
bool renameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
  // Filesystems without the no-replace rename: a hard link also refuses a taken name.
  if (link(from.c_str(), to.c_str()) != 0) return false;
  return unlink(from.c_str()) == 0;
}
#endif

}  // namespace

MovedAside moveDamagedAside(const std::string& path) {
  MovedAside moved;
  for (int n = 1; n <= kMaxTries; ++n) {
    const std::string target = path + ".corrupt-" + std::to_string(n);
    bool taken = pathTaken(target);
    for (const char* side : kSideFiles) taken = taken || pathTaken(target + side);
    if (taken) continue;
    // The file itself may be gone already when a carry-over was cut short: what is left of it
    // (its journals) still goes aside.
    const bool whole = pathTaken(path);
    if (whole && !renameNoReplace(path, target)) {
      if (errno == EEXIST) continue;
      moved.error = std::strerror(errno);
      return moved;
    }
    if (whole) moved.target = target;
    for (const char* side : kSideFiles) {
      if (!pathTaken(path + side) || removeIfEmpty(path + side)) continue;
      if (!renameNoReplace(path + side, target + side)) {
        moved.error = "could not move " + path + side + ": " + std::strerror(errno);
        return moved;
      }
      moved.target = target;
    }
    return moved;
  }
  moved.error = "no free name up to " + path + ".corrupt-" + std::to_string(kMaxTries);
  return moved;
}

}  // namespace rl
