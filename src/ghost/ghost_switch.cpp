#include "ghost/ghost_switch.h"

#include "ghost/run_ghost.h"
#include "platform/prefs.h"

void GhostSwitch::reflect(rl::ClassBuilder<GhostSwitch>& c) {
  c.field("mtoggle_ghosts", &GhostSwitch::mtoggle_ghosts).op("Set_Ghosts", &GhostSwitch::Set_Ghosts);
}

void GhostSwitch::start() {
  if (!mtoggle_ghosts) return;
  // Showing the stored state is no change by the player: nothing is stored for it.
  m_restoring = true;
  mtoggle_ghosts->setIsOn(rl::Prefs::getInt(RunGhost::kHideKey) != 1);
  m_restoring = false;
}

void GhostSwitch::Set_Ghosts() {
  if (m_restoring || !mtoggle_ghosts) return;
  const bool on = mtoggle_ghosts->isOn();
  rl::Prefs::setInt(RunGhost::kHideKey, on ? 0 : 1);
  rl::Debug::log(on ? "Ghosts on" : "Ghosts off");
}
