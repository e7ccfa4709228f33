// The finish of a stunt course: the player's vehicle entering its trigger
// hides the finish marker and wins the level.
#pragma once

#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render.h"

class StuntComplete : public rl::Component {
 public:
  rl::Ref<rl::Renderer> mrend_finish;  // the finish marker, this object's renderer

  void start() override;
  void onTriggerEnter(rl::Collider& other) override;

  static void reflect(rl::ClassBuilder<StuntComplete>& c);
};
