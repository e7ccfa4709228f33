// A private X display (Xvfb) for running the window where there is no
// screen: smoke tests and the benchmark start one, point DISPLAY at it and
// stop it when done.
#pragma once

#include <string>

#include <sys/types.h>

namespace rl {

class VirtualDisplay {
 public:
  // Starts Xvfb with a screen of the given size; `error()` says why not.
  VirtualDisplay(int width = 1600, int height = 1000);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool running() const { return m_pid > 0; }
  const std::string& error() const { return m_error; }
  // ":N", the value DISPLAY is set to.
  const std::string& name() const { return m_name; }

  // The Xvfb program on the PATH, or empty.
  static std::string findServer();

 private:
  pid_t m_pid = -1;
  std::string m_name, m_error, m_previous;
  bool m_hadPrevious = false;
};

}  // namespace rl
