/*
 * Raises the flag that RunGhost::begin clears on use, before the click, so the restarted try finds
 * it set.
 */
#include "ghost/race_best.h"

#include "controls/click_event_manager.h"
#include "ghost/run_ghost.h"

void RaceBest::reflect(rl::ClassBuilder<RaceBest>& c) {
  c.field("ms_click", &RaceBest::ms_click).op("Race", &RaceBest::Race);
}

void RaceBest::Race() {
  rl::Debug::log("Race your best");
  RunGhost::raceAsked = true;
  ClickEventManager::CheckGUIClick(ms_click);
}
