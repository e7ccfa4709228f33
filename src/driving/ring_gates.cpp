/*
 * Walks the registered checkpoint chain in order and reports the first active gate, provided that
 * it and those before it carry a CheckpointTrig.
 */
#include "driving/ring_gates.h"

#include "driving/check_point_manager.h"
#include "driving/checkpoint_trig.h"

namespace game {

std::optional<RingGate> shownRingGate() {
  const CheckPointManager* chain = CheckPointManager::mscript_chckpnt.get();
  if (!chain) return std::nullopt;
  const auto& gates = chain->mg_checkPoint;
  for (size_t i = 0; i < gates.size(); ++i) {
    rl::GameObject* g = gates[i].get();
    if (!g || !g->getComponent<CheckpointTrig>()) return std::nullopt;  // a timed level's chain
    // Index 2 in a chain of eight gives number 3, count 8.
    if (g->activeInHierarchy()) return RingGate{g, static_cast<int>(i) + 1, static_cast<int>(gates.size())};
  }
  return std::nullopt;
}

}  // namespace game
