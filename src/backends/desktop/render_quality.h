// What a quality level (0 "Fastest" .. 5 "Fantastic") turns on in the
// desktop renderer: three levels of detail.
#pragma once

namespace rl {

struct RenderQuality {
  bool shadows = true;      // blob shadows under vehicles
  bool fog = true;
  float drawDistance = 600; // metres; farther objects are not drawn
  float smallestPixels = 1;  // objects whose bounds span fewer screen pixels are not drawn
};

RenderQuality renderQualityFor(int qualityLevel);

}  // namespace rl
