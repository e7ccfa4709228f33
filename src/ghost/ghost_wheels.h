// Turns the ghost's tyres as it goes: each tyre rolls about its axle by the distance the ghost
// moved along its heading since the last frame (backwards when it backs up), so a ghost that
// drives looks driven and one that stands, stands.
#pragma once

#include <vector>

#include "platform/engine.h"

class GhostWheels : public rl::Component {
 public:
  void start() override;
  void lateUpdate() override;

 private:
  struct Tyre {
    rl::Ref<rl::Transform> transform;
    float radius = 0;
  };
  std::vector<Tyre> m_tyres;
  rl::Vec3 m_last{0};
  float m_rolled = 0;  // metres along the heading since the start
};
