// Turns the system's and the terminal's requests to stop (SIGTERM, SIGINT, SIGHUP, SIGQUIT) into
// a quit at the next frame, so that every component is told the game ends and progress is
// stored. A second request ends the process at once.
#pragma once

#include <string>

namespace app {

void catchQuitSignals();
// The signal that asked the game to end, or 0.
int quitSignal();
// "SIGTERM" and so on.
std::string signalName(int signal);

}  // namespace app
