// The lock markers of the open world: hides the markers of the levels that
// the stored progress has opened. Sits on the driving-scene manager's object.
#pragma once

#include <vector>

#include "platform/engine.h"
#include "platform/render.h"

class LevelLockManager : public rl::Component {
 public:
  std::vector<rl::Ref<rl::MeshRenderer>> mrend_lock;

  // Hides the markers of every opened level; never shows one again.
  void SetLocks();

  void start() override;

  static void reflect(rl::ClassBuilder<LevelLockManager>& c);
};
