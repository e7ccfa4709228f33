// Runs the game without a window: a fixed frame step, the debug log printed
// and optionally written to a file. The same options give the same log.
#pragma once

#include "app/options.h"

namespace app {

// Returns the process exit code.
int runHeadless(const Options& options);

}  // namespace app
