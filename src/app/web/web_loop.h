// The game in a browser page: the world on the page's canvas, fed by its
// touches, mouse, keys and gamepads, its sounds through Web Audio and its
// store on IndexedDB, one frame per animation frame of the page. A hidden
// tab is the game in the background. Automated runs (frames, seconds or an
// input script) step by the fixed frame time, as headless ones do.
#pragma once

#include <string>

#include "app/options.h"

namespace app {

// Starts the run and returns; the browser calls the frames from then on.
// Non-zero: the run could not start (the exit code).
int startWeb(const Options& options);

// Ends a run that never started with `code`, for the page to read; returns it.
int endWeb(int code);

// The state record as JSON text (as --state writes it): the running world's
// or, once the run has ended, its final one.
const std::string& webStateJson();

// Where a tap on the named object lands (as an input script's tap would), as
// JSON "[x, y]" in screen pixels from the bottom left, or "null".
std::string webTapPointJson(const std::string& name);

// The frames' timings since the last reset (for the benchmark), as JSON
// {"frames": N, "stepMs": S, "drawMs": D, "gameMedianMs": G}: mean wall time
// of a frame's step and of its drawing, and the median step without its
// drawing, in milliseconds; "null" before the run starts.
std::string webTimingsJson(bool reset);

}  // namespace app
