// Scrolls the texture of the UI image on its object sideways with game
// time: the offset depends on the time alone, not on earlier frames.
#pragma once

#include "platform/engine.h"
#include "platform/gui.h"

class Parallax : public rl::Component {
 public:
  float speed = 0.5f;
  float start = 0;
  rl::Vec2 offset{0, 0};

  void update() override;

  static void reflect(rl::ClassBuilder<Parallax>& c);

 private:
  rl::Ref<rl::UIImage> m_image;
  bool m_looked = false;
};
