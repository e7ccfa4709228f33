// A diamond pickup of the open world: spins in place; the player's vehicle
// driving into it plays the diamond sound, scores it with the scene's
// manager, leaves a sparkle where it stood and removes it.
#pragma once

#include "platform/engine.h"
#include "platform/physics.h"

class DaimondTrig : public rl::Component {
 public:
  rl::Ref<rl::GameObject> mg_effectPrefab;  // the sparkle, template "DaimondEffect"

  void start() override;
  void update() override;
  void onTriggerEnter(rl::Collider& other) override;

  static void reflect(rl::ClassBuilder<DaimondTrig>& c);

 private:
  // Scored already: a second contact in the same step (a vehicle with
  // several colliders) must not score it again before it is gone.
  bool m_taken = false;
};
