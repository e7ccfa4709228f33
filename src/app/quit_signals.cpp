#include "app/quit_signals.h"

#include <signal.h>

namespace app {

namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};
volatile sig_atomic_t g_signal = 0;

void onQuitSignal(int signal) { g_signal = signal; }

}  // namespace

void catchQuitSignals() {
  struct sigaction action {};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  // The handler goes after the first: a game stuck in its quit still ends on the next signal.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  for (int s : kQuitSignals) sigaction(s, &action, nullptr);
}

int quitSignal() { return g_signal; }

std::string signalName(int signal) {
  switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    case SIGQUIT: return "SIGQUIT";
    default: return "signal " + std::to_string(signal);
  }
}

}  // namespace app
