// Gives every obstacle of the scene a mesh-only copy on the layer
// "EyeCamLayer", so the cameras that draw that layer see the obstacles.
#pragma once

#include <vector>

#include "platform/engine.h"

class ObstaclesMainCs : public rl::Component {
 public:
  std::vector<rl::Ref<rl::GameObject>> obstacles;
  int eyeCamLayer = 0;

  void start() override;

  static void reflect(rl::ClassBuilder<ObstaclesMainCs>& c);

 private:
  void copyObstacle(rl::GameObject& obstacle);
};
