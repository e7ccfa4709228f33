// The settings panel's "Ghosts" switch: on, every try of a level is raced against the ghost of
// its best run; off stores "HideGhosts" 1 and no ghost shows (but for a run the player asks to
// watch or race). Restored from the store on its first frame, stored when the player changes it.
#pragma once

#include "platform/engine.h"
#include "platform/gui.h"

class GhostSwitch : public rl::Component {
 public:
  rl::Ref<rl::Toggle> mtoggle_ghosts;

  // Bound to the switch's change.
  void Set_Ghosts();
  void start() override;

  static void reflect(rl::ClassBuilder<GhostSwitch>& c);

 private:
  bool m_restoring = false;
};
