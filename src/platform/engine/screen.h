// Screen size in pixels, the graphics quality level, and quitting.
#pragma once

#include <string>
#include <vector>

namespace rl {

struct Screen {
  static int width();
  static int height();
};

struct QualitySettings {
  static int level();
  static void setLevel(int level);
  static const std::vector<std::string>& names();
};

struct Application {
  // Ends the run after the current frame.
  static void quit();
};

}  // namespace rl
