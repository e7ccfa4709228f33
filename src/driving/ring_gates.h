// The free ring of "CheckPoint" mode as its guides see it: which gate of the
// ring is shown now, its number and the ring's length.
#pragma once

#include <optional>

#include "platform/engine.h"

namespace game {

struct RingGate {
  rl::GameObject* gate = nullptr;
  int number = 0;  // 1 to count
  int count = 0;
};

// The shown gate of the scene's ring, when the registered chain is a ring (its gates
// are ring gates) and one of them is shown.
std::optional<RingGate> shownRingGate();

}  // namespace game
