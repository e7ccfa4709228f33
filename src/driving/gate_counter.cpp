/*
 * Each late update turns the manager's counts of passed and needed gates into one line of text.
 */
#include "driving/gate_counter.h"

#include <algorithm>

#include "driving/game_manager.h"

void GateCounter::reflect(rl::ClassBuilder<GateCounter>& c) { c.field("mtext_gate", &GateCounter::mtext_gate); }

void GateCounter::awake() {
  if (!mtext_gate) mtext_gate = getComponent<rl::ScreenText>();
}

std::string GateCounter::Text(int passed, int needed) {
  // With no gates the line stays blank, which also keeps clamp's upper bound at 1 or more. Of 7
  // gates, 2 passed gives "GATE 3 / 7" and 7 passed stays at "GATE 7 / 7".
  if (needed <= 0) return "";
  return "GATE " + std::to_string(std::clamp(passed + 1, 1, needed)) + " / " + std::to_string(needed);
}

void GateCounter::lateUpdate() {
  const GameManager* m = GameManager::mstatic_gameManager.get();
  if (!mtext_gate || !m) return;
  mtext_gate->setText(Text(static_cast<int>(m->mf_collectedChck), static_cast<int>(m->mf_CheckPoints)));
}
