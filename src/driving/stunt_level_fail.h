// A fail zone of a stunt course: the player's vehicle entering its trigger
// fails the level.
#pragma once

#include "platform/engine.h"
#include "platform/physics.h"

class StuntLevelFail : public rl::Component {
 public:
  void onTriggerEnter(rl::Collider& other) override;
};
