// A gate barrier that the player's vehicle knocks loose: the first hit gives
// it a light rigid body, and every hit by the player plays the hit sound.
#pragma once

#include "platform/engine.h"
#include "platform/physics.h"

class AirportGate : public rl::Component {
 public:
  void onCollisionEnter(rl::Collision& collision) override;
};
