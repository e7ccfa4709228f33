// The ten vehicles: car number 1 to 10 (the number of its button) and index
// 0 to 9 (its place in the driving scene's vehicle list); index = number - 1.
#pragma once

#include <array>
#include <string_view>

namespace vehicles {

inline constexpr int kCount = 10;
inline constexpr std::array<std::string_view, kCount> kNames = {"Car01",    "Car02",     "Car03",   "FastCar",
                                                                "BlackSUV", "RedSUV",    "GreenJeep", "RedJeep",
                                                                "BlueJeep", "ArmyJeep"};

// The name of a car number 1 to 10.
inline std::string_view nameOf(int carNumber) { return kNames[static_cast<size_t>(carNumber - 1)]; }

}  // namespace vehicles
