// Saves what the current OpenGL frame shows as a PNG file.
#pragma once

#include <string>

namespace rl {

// Reads back the width x height pixels (RGBA) of the frame being drawn;
// the error text, or empty when written.
std::string saveScreenshot(const std::string& path, int width, int height);

}  // namespace rl
