// Scrolls the main texture of a 3D object's material along x, y or both,
// adding up frame times from the offset the material had at the start.
#pragma once

#include "platform/engine.h"
#include "platform/render.h"

class UVMapping : public rl::Component {
 public:
  rl::Material _Material;
  float mf_XSpeed = 0;
  float mf_YSpeed = 0;
  bool mb_IsXMovement = false;
  bool mb_IsYMovement = false;
  rl::Vec2 Val{0, 0};

  static constexpr const char* kTextureProperty = "_MainTex";

  void start() override;
  void update() override;

  static void reflect(rl::ClassBuilder<UVMapping>& c);
};
