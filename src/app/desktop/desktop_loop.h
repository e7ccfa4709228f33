// Runs the game in a window: real time (or the fixed step when the run is
// automated by --frames, --seconds or --input), SDL input, OpenGL drawing,
// sound; --screenshot saves the last frame.
#pragma once

#include <optional>

#include "app/options.h"

namespace rl {
class World;
}

namespace app {

// "More" in a window opens the store page in the desktop's browser (headless
// runs keep the recording opener).
void installDesktopOpener(rl::World& world);

// Whether the environment offers a display to open a window on.
bool displayPresent();

// The exit code, or nothing when no window could be opened (the caller
// may then run headless).
std::optional<int> runDesktop(const Options& options);

}  // namespace app
