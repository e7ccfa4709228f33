// The distance each vehicle unlocks at and its lock text, by car number.
// Shared by the unlock check and the lock text on the vehicle selection.
#pragma once

#include <array>
#include <string>

#include "state/game_save_data.h"

namespace vehicle_unlocks {

struct Unlock {
  int carNumber;
  float km;              // unlocked at a stored total of at least this
  const char* lockText;  // shown while locked; cut into lines at each '-'
};

// Cars 2 to 10 in car-number order; car 1 is always unlocked. The distances
// do not rise with the number: car 5 opens first, car 4 last.
inline constexpr std::array<Unlock, 9> kUnlocks = {{
    {2, 100, " Drive 100 km - to unlock this car"},
    {3, 500, " Drive 500 km - to unlock this car"},
    {4, 2000, " Drive 2000 km - to unlock this car"},
    {5, 50, " Drive 50 km - to unlock this car"},
    {6, 250, " Drive 250 km - to unlock this car"},
    {7, 600, " Drive 600 km - to unlock this car"},
    {8, 400, " Drive 400 km - to unlock this car"},
    {9, 1000, " Drive 1000 km - to unlock this car"},
    {10, 1450, " Drive 1450 km - to unlock this car"},
}};

// The entry of a car number 2 to 10, or nullptr.
inline const Unlock* find(int carNumber) {
  for (const Unlock& u : kUnlocks)
    if (u.carNumber == carNumber) return &u;
  return nullptr;
}

inline const std::string& key(const Unlock& u) { return GameSaveData::vehicleKey(u.carNumber); }

}  // namespace vehicle_unlocks
