/*
 * Starts the opener program as a child process and remembers its id. Finished children are
 * collected at the next open() and in the destructor, neither of which waits for one still
 * running.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "engine/adverts/advert_service.h"

extern char** environ;

namespace rl {

SystemUrlOpener::~SystemUrlOpener() { reap(); }

bool SystemUrlOpener::open(const std::string& url) {
  reap();
  // No shell: the address reaches the opener as one argument, whatever it holds.
  if (!AdvertService::isSafeUrl(url)) return false;
  // posix_spawn wants an argv of non-const char pointers, hence the local copies.
  std::string program = m_program;
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, m_program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  m_children.push_back(static_cast<int>(pid));
  return true;
}

void SystemUrlOpener::reap() {
  std::erase_if(m_children, [](int pid) {
    int status = 0;
    // WNOHANG makes waitpid return 0 for a child still running, which keeps its entry; a collected
    // child or an error drops it.
    return waitpid(static_cast<pid_t>(pid), &status, WNOHANG) != 0;
  });
}

}  // namespace rl
