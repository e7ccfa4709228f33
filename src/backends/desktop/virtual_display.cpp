/*
 * Starts an Xvfb server as a child process and points DISPLAY at it for the object's lifetime. The
 * constructor finds the program, picks a free display number, forks and waits for the server's
 * socket before it changes the environment. The destructor stops the child and puts the old
 * DISPLAY back. m_pid ties the two together: it is positive only while there is a child to stop.
 */
#include "backends/desktop/virtual_display.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace rl {

std::string VirtualDisplay::findServer() {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    const std::filesystem::path p = std::filesystem::path(dir) / "Xvfb";
    if (access(p.c_str(), X_OK) == 0) return p.string();
  }
  return {};
}

VirtualDisplay::VirtualDisplay(int width, int height) {
  const std::string server = findServer();
  if (server.empty()) {
    m_error = "Xvfb is not installed (package xvfb)";
    return;
  }
  namespace fs = std::filesystem;
  // A display number nobody uses: no socket and no lock file.
  int number = 90 + static_cast<int>(getpid() % 400);
  // The search starts between 90 and 489 according to the process id, so processes running side by
  // side tend to begin at different numbers.
  for (int tries = 0; tries < 200; ++tries, ++number) {
    std::error_code ec;
    if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(number), ec) &&
        !fs::exists("/tmp/.X" + std::to_string(number) + "-lock", ec))
      break;
  }
  m_name = ":" + std::to_string(number);
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  m_pid = fork();
  if (m_pid == 0) {
    execl(server.c_str(), "Xvfb", m_name.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
          static_cast<char*>(nullptr));
    // Reached only if execl fails; _exit ends the child without running the parent's exit handlers
    // or flushing its copied buffers.
    _exit(127);
  }
  if (m_pid < 0) {
    m_error = "cannot start Xvfb";
    return;
  }
  const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
  for (int i = 0; i < 100; ++i) {
    std::error_code ec;
    if (fs::exists(socket, ec)) break;
    int status = 0;
    // Also reaps a child that has ended; the -1 then keeps the destructor from signalling a
    // process id that is no longer ours.
    if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
      m_pid = -1;
      m_error = "Xvfb " + m_name + " stopped at once";
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // Copied before setenv, which may invalidate the pointer getenv returned.
  if (const char* prev = std::getenv("DISPLAY")) {
    m_hadPrevious = true;
    m_previous = prev;
  }
  setenv("DISPLAY", m_name.c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
  if (m_pid <= 0) return;
  kill(m_pid, SIGTERM);
  int status = 0;
  waitpid(m_pid, &status, 0);
  if (m_hadPrevious) setenv("DISPLAY", m_previous.c_str(), 1);
  else unsetenv("DISPLAY");
}

}  // namespace rl
