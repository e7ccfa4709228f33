// Scales a one-unit background quad on its first frame so that it fills
// the view of the orthographic main camera.
#pragma once

#include "platform/engine.h"

class BackGroundLoad : public rl::Component {
 public:
  float height = 0;
  float width = 0;

  void start() override;
  void Resize();

  static void reflect(rl::ClassBuilder<BackGroundLoad>& c);
};
