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
  // The share of the screen's width and height the 3D picture is drawn at,
  // 0.25 to 1 (the screen layer is always drawn whole), and whether the
  // platform lets the player choose it (a browser page sizes its own canvas).
  static float renderScale();
  static void setRenderScale(float scale);
  static bool offersRenderScale();
};

struct Application {
  // Ends the run after the current frame.
  static void quit();
};

}  // namespace rl
