// What a quality level (0 "Fastest" .. 5 "Fantastic") turns on in the
// desktop renderer: how far and how finely the world is drawn, shadows, and
// the size the 3D pass is drawn at; no two levels look the same.
#pragma once

namespace rl {

struct RenderQuality {
  bool shadows = true;      // blob shadows under vehicles
  bool fog = true;
  float drawDistance = 600; // metres; farther objects are not drawn
  float smallestPixels = 1;  // objects whose bounds span fewer screen pixels are not drawn
  // Most pixels the 3D pass draws (0: as many as the screen has). Drawing is bound by
  // pixels, so a larger screen draws the world smaller and stretches it; the screen layer
  // is always drawn at full size.
  long scenePixels = 0;
};

RenderQuality renderQualityFor(int qualityLevel);

struct SceneSize {
  int width, height;
};

// The fewest pixels a share below 1 takes the 3D pass down to (about 680 x 370; a smaller
// screen keeps its own).
inline constexpr long kFewestScenePixels = 250'000;

// The size the 3D pass is drawn at on a screen of that size: the screen's own
// when it fits the quality's pixels (times `share`, the part of them the frame
// time allows), else the screen's shape scaled down to fit.
SceneSize sceneSizeFor(const RenderQuality& quality, int screenWidth, int screenHeight, float share = 1);

}  // namespace rl
