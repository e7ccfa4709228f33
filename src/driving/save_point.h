// A save point of a stunt course: the player's vehicle entering its trigger
// makes it the place a retry returns to; each counts once per stay.
#pragma once

#include "platform/engine.h"
#include "platform/physics.h"

class SavePoint : public rl::Component {
 public:
  void onTriggerEnter(rl::Collider& other) override;
};
