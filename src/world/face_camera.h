// Keeps its object turned the way the main camera looks, after the camera
// has moved each frame, so a text in the world (a taken diamond's "+1")
// reads square on from wherever the player sees it.
#pragma once

#include "platform/engine.h"

class FaceCamera : public rl::Component {
 public:
  void lateUpdate() override;
  static void reflect(rl::ClassBuilder<FaceCamera>&) {}
};
