// How the controls read a touch's phase: a resting finger presses, a lifted
// or cancelled one lets go.
#pragma once

#include "platform/input.h"

namespace controls {

inline bool resting(rl::TouchPhase p) { return p == rl::TouchPhase::Began || p == rl::TouchPhase::Stationary; }
inline bool finished(rl::TouchPhase p) { return p == rl::TouchPhase::Ended || p == rl::TouchPhase::Canceled; }

}  // namespace controls
