/*
 * Reads a whole file into memory under a byte cap and hands back either its bytes or a phrase
 * saying why not. readFileWithin first resolves links and checks that the result stays in its
 * folder, then passes the resolved path to readFile, where the reading itself happens. The phrases
 * have no subject, so that a caller can put the file's name or "it" in front. Once the file is
 * open, each return closes the descriptor first.
 */
#include "engine/file_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace rl {

namespace {

// Uses MB only when nothing is lost by it: 33554432 gives "32 MB", while 1500000 stays "1500000
// bytes".
std::string sizeText(std::size_t bytes) {
  return bytes >= file_caps::kMB && bytes % file_caps::kMB == 0 ? std::to_string(bytes / file_caps::kMB) + " MB"
                                                                  : std::to_string(bytes) + " bytes";
}

// Leaves bytes unset, which is how callers tell a refusal from an empty file that was read well.
FileRead refused(std::string problem, bool missing = false) {
  FileRead r;
  r.problem = std::move(problem);
  r.missing = missing;
  return r;
}

}  // namespace

constexpr const char* kLoop = "is a symbolic link that leads round in a loop";

FileRead readFile(const std::filesystem::path& path, std::size_t maxBytes) {
  if (path.native().find('\0') != std::string::npos) return refused("has a NUL byte in its name");
  // Not blocking: a pipe with no writer would otherwise hold the open for ever.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // ENOTDIR means that a parent in the path is no folder, so nothing can be there either and it
    // counts as missing.
    if (errno == ENOENT || errno == ENOTDIR) return refused("does not exist", true);
    if (errno == ELOOP) return refused(kLoop);
    return refused(std::string("cannot be read (") + std::strerror(errno) + ")");
  }
  struct stat st;
  // Asks about the open descriptor, not the path, so the check and the reads concern the same file
  // even if the path is replaced meanwhile. A folder can be opened read-only and is turned away
  // here.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return refused("is not a regular file");
  }
  const std::string tooLarge = "is larger than " + sizeText(maxBytes);
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
    close(fd);
    return refused(tooLarge);
  }
  std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t done = 0;
  // One byte beyond the cap tells a file that grew while it was read.
  for (;;) {
    // A full buffer must grow before the next read, since a read of zero bytes returns 0 and would
    // pass for the end of the file. With a cap of 100 and a 100-byte file, it grows to 101; the
    // next read gives 0 and the file is accepted, or gives 1 and it is refused.
    if (done == bytes.size()) bytes.resize(std::min(maxBytes + 1, bytes.size() + 65536));
    const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Saved first because close may overwrite errno.
      const int err = errno;
      close(fd);
      return refused(std::string("cannot be read (") + std::strerror(err) + ")");
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
    if (done > maxBytes) {
      close(fd);
      return refused(tooLarge);
    }
  }
  close(fd);
  // Cuts off the unused tail left by growing the buffer, or by a file that shrank after its size
  // was taken.
  bytes.resize(done);
  FileRead r;
  r.bytes = std::move(bytes);
  return r;
}

FileRead readFileWithin(const std::filesystem::path& folder, const std::string& relative, std::size_t maxBytes) {
  namespace fs = std::filesystem;
  const fs::path path = folder / relative;
  if (path.native().find('\0') != std::string::npos) return refused("has a NUL byte in its name");
  std::error_code ec;
  const fs::path real = fs::canonical(path, ec);
  if (ec == std::errc::too_many_symbolic_link_levels) return refused(kLoop);
  if (!ec) {
    std::error_code baseError;
    const fs::path base = fs::canonical(folder, baseError);
    // Both sides are resolved, so a folder that is itself reached through a link still matches.
    // With base /data, /data/a.png gives "a.png" and /other/a.png gives "../other/a.png", whose
    // first part is "..".
    const fs::path inside = real.lexically_relative(base);
    if (!baseError && (inside.empty() || *inside.begin() == ".."))
      return refused("is a link to " + real.string() + ", outside the folder " + folder.string());
  }
  // What is not there, or cannot be resolved, gets the plain read's own words.
  return readFile(ec ? path : real, maxBytes);
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
  return readFile(path, maxBytes).bytes;
}

}  // namespace rl
