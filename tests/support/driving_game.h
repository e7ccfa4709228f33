// The real game, driving in the open world as a child process, for tests that end it from
// outside (signals, kills) and then read what it stored.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "prefs/pref_test_support.h"

namespace rl::test {

// Starts the game in "Traffic" with the throttle held, its store in `dir`/data, its log and
// state in `dir`; `mode` is {"--headless"} or a window's options. `env` is set in the child.
inline pid_t startDrivingGame(const TempFolder& dir, const std::vector<std::string>& mode,
                              const std::vector<std::pair<std::string, std::string>>& env = {}) {
  writeBytes(dir.file("input.txt"), "@0.5 tap TutorialOverlay\n+0.2 axis Vertical 1\n");
  std::vector<std::string> args = {RL_RIDGELINE, "--quiet", "--scene", "Traffic",
                                         "--set", "sv_gameModeSelected=Traffic", "--set", "sv_btnController=true",
                                         "--data-dir", dir.file("data"), "--input", dir.file("input.txt"),
                                         "--log", dir.file("log.txt"), "--state", dir.file("state.json"),
                                         "--seconds", "100000"};
  args.insert(args.begin() + 1, mode.begin(), mode.end());
  const pid_t pid = fork();
  if (pid == 0) {
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

// Waits until the log shows the drive under way (the tutorial tapped away).
inline bool waitForDrive(const TempFolder& dir, int seconds = 30) {
  for (int i = 0; i < seconds * 50; ++i) {
    if (readBytes(dir.file("log.txt")).find("Tutorial") != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

}  // namespace rl::test
