// Shares a run as the desktop and headless runs do: its replay file written whole into a folder
// (under a temporary name, then renamed, so a kill never leaves half a file) and its address
// written to the debug log.
#pragma once

#include <functional>
#include <string>

#include "platform/share.h"

namespace rl {

class FileShareTarget : public ShareTarget {
 public:
  using Log = std::function<void(const std::string&)>;
  FileShareTarget(std::string folder, std::string page, Log log)
      : m_folder(std::move(folder)), m_page(std::move(page)), m_log(std::move(log)) {}

  std::string share(const SharedRun& run) override;
  std::string page() const override { return m_page; }

  // Writes the file; its path, or empty with `error` set.
  std::string writeFile(const SharedRun& run, std::string& error) const;

 private:
  std::string m_folder;
  std::string m_page;
  Log m_log;
};

}  // namespace rl
