// Hands an address to the device's browser or store. The real opener starts
// the desktop's opener program without a shell; the recording one only keeps
// the addresses (headless runs).
#pragma once

#include <string>
#include <vector>

namespace rl {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Starts opening and returns at once; false when it could not be started.
  virtual bool open(const std::string& url) = 0;
};

class RecordingUrlOpener final : public UrlOpener {
 public:
  bool open(const std::string& url) override {
    m_opened.push_back(url);
    return true;
  }
  const std::vector<std::string>& opened() const { return m_opened; }

 private:
  std::vector<std::string> m_opened;
};

// Runs `xdg-open <url>` (by PATH lookup, the address as one argument, no
// shell) and reaps finished children without waiting.
class SystemUrlOpener final : public UrlOpener {
 public:
  ~SystemUrlOpener() override;
  bool open(const std::string& url) override;

 private:
  void reap();
  std::vector<int> m_children;
};

}  // namespace rl
