#include "app/report_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/prefs.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// The name a write to `p` lands on: links followed, dangling ones too, and the folders resolved.
fs::path landsOn(fs::path p) {
  std::error_code ec;
  for (int hops = 0; hops < 40 && fs::is_symlink(p, ec); ++hops) {
    const fs::path target = fs::read_symlink(p, ec);
    if (ec) break;
    p = target.is_absolute() ? target : p.parent_path() / target;
  }
  const fs::path absolute = fs::absolute(p, ec);
  const fs::path resolved = fs::weakly_canonical(absolute, ec);
  return ec ? absolute.lexically_normal() : resolved;
}

// The store's file, its journals, the files of a carry-over and damaged files kept aside all
// begin with the store's name.
bool storeOwned(const fs::path& name) { return name.filename().string().starts_with(rl::kPrefFileName); }

// Another name (a hard link) of a file of the store.
bool sameAsAStoreFile(const std::string& report, const fs::path& folder) {
  struct stat r;
  if (stat(report.c_str(), &r) != 0) return false;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    struct stat s;
    if (storeOwned(entry.path()) && stat(entry.path().c_str(), &s) == 0 && s.st_dev == r.st_dev &&
        s.st_ino == r.st_ino)
      return true;
  }
  return false;
}

rl::Status landsOnTheStore(const char* option, const std::string& report, const std::string& storeFolder) {
  if (report.empty() || storeFolder.empty()) return {};
  const fs::path folder = landsOn(storeFolder);
  const fs::path target = landsOn(report);
  if ((target.parent_path() == folder && storeOwned(target)) || sameAsAStoreFile(report, folder)) {
    return rl::Status::failure(std::string(option) + " '" + report + "' names the preference store in " + storeFolder +
                               " (or a file of it): writing it would destroy the saved progress; give another file");
  }
  return {};
}

// Opened for writing without changing it; a file made for the test is removed again.
rl::Status writable(const std::string& path) {
  const bool existed = access(path.c_str(), F_OK) == 0;
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return rl::Status::failure("cannot write the state file '" + path + "' (" + std::strerror(errno) + ")");
  close(fd);
  if (!existed) unlink(path.c_str());
  return {};
}

}  // namespace

rl::Status checkReportFiles(const Options& options, const std::string& storeFolder) {
  const std::pair<const char*, const std::string*> reports[] = {
      {"--log", &options.logFile}, {"--state", &options.stateFile}, {"--screenshot", &options.screenshotFile},
      {"--audio", &options.audioFile}};
  for (const auto& [option, file] : reports)
    if (rl::Status s = landsOnTheStore(option, *file, storeFolder); !s) return s;
  if (!options.stateFile.empty()) return writable(options.stateFile);
  return {};
}

}  // namespace app
