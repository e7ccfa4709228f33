// What a quality level (0 "Fastest" .. 5 "Fantastic") turns on in the
// desktop renderer: three levels of detail.
#pragma once

namespace rl {

struct RenderQuality {
  bool shadows = true;      // blob shadows under vehicles
  bool fog = true;
  float drawDistance = 600; // metres; farther objects are not drawn
  float smallestPixels = 1;  // objects whose bounds span fewer screen pixels are not drawn
  // Fraction of the screen's width and height the 3D pass is drawn at (the
  // screen layer is always drawn at full size): drawing is bound by pixels.
  float renderScale = 1;
};

RenderQuality renderQualityFor(int qualityLevel);

}  // namespace rl
