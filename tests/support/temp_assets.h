// A scratch asset folder for one test, removed afterwards.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace rl::test {

class TempAssets {
 public:
  // The process id keeps test programs running side by side apart. Within one process the label
  // must differ, since a second object with the same label empties the first one's folder.
  explicit TempAssets(const std::string& label)
      : m_root(std::filesystem::temp_directory_path() /
               ("rl_assets_" + label + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(m_root);
  }
  // The error_code form does not throw on a file system error, which would end the program from a
  // destructor.
  ~TempAssets() {
    std::error_code ec;
    std::filesystem::remove_all(m_root, ec);
  }
  std::string root() const { return m_root.string(); }
  void write(const std::string& relative, const std::string& bytes) const {
    const auto p = m_root / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path m_root;
};

}  // namespace rl::test
