/*
 * Writes a run's replay bytes to disk and answers with a short text about the result. The write is
 * tried before anything is logged, so the log can give either the path or the error next to the
 * run's address.
 */
#include "engine/share/file_share_target.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace rl {

std::string FileShareTarget::writeFile(const SharedRun& run, std::string& error) const {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(m_folder, ec);
  if (ec) {
    error = "cannot make the folder " + m_folder + " (" + ec.message() + ")";
    return {};
  }
  const std::string path = (fs::path(m_folder) / run.fileName).string();
  const std::string part = path + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(run.bytes.data(), static_cast<std::streamsize>(run.bytes.size()));
    // Closing flushes what is still buffered, so a full disk shows in the stream state tested
    // next, as does a file that never opened.
    out.close();
    if (!out) {
      error = "cannot write " + part + " (" + std::strerror(errno) + ")";
      std::remove(part.c_str());
      return {};
    }
  }
  if (std::rename(part.c_str(), path.c_str()) != 0) {
    error = "cannot rename " + part + " to " + path + " (" + std::strerror(errno) + ")";
    std::remove(part.c_str());
    return {};
  }
  return path;
}

std::string FileShareTarget::share(const SharedRun& run) {
  std::string error;
  const std::string path = writeFile(run, error);
  if (m_log) {
    m_log("Shared run: " + run.address);
    m_log(path.empty() ? "[error] the replay file could not be written: " + error : "Replay file: " + path);
  }
  return path.empty() ? "Link written to the log" : "Replay file saved";
}

}  // namespace rl
