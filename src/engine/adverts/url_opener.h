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

// Runs the desktop's opener program (a fixed path, never looked up; the
// address checked and handed on as one argument; no shell) and reaps
// finished children without waiting.
class SystemUrlOpener final : public UrlOpener {
 public:
  static constexpr const char* kProgram = "/usr/bin/xdg-open";
  explicit SystemUrlOpener(std::string program = kProgram) : m_program(std::move(program)) {}
  ~SystemUrlOpener() override;
  bool open(const std::string& url) override;
  const std::string& program() const { return m_program; }

 private:
  void reap();
  std::string m_program;
  std::vector<int> m_children;
};

}  // namespace rl
