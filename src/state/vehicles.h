// The vehicles: car number 1 to 10 (the number of its button) and index
// 0 to 9 (its place in the driving scene's vehicle list); index = number - 1.
// Built by tools/scenes from assets/design/vehicles.toml: edit that file and
// run ./run scenes.
#pragma once

#include <array>
#include <string_view>

namespace vehicles {

struct Vehicle {
  int number;
  std::string_view name;
  std::array<float, 3> colour;  // body colour, also of its menu pictures
  std::string_view picture;     // the drawing of its menu pictures
};

inline constexpr int kCount = 10;
inline constexpr std::array<Vehicle, kCount> kTable = {{
    {1, "Car01", {0.85f, 0.85f, 0.9f}, "hatchback"},
    {2, "Car02", {0.2f, 0.45f, 0.85f}, "sedan"},
    {3, "Car03", {0.95f, 0.75f, 0.1f}, "pickup"},
    {4, "FastCar", {0.9f, 0.15f, 0.1f}, "sports"},
    {5, "BlackSUV", {0.08f, 0.08f, 0.1f}, "suv"},
    {6, "RedSUV", {0.7f, 0.08f, 0.08f}, "crossover"},
    {7, "GreenJeep", {0.2f, 0.5f, 0.2f}, "jeep"},
    {8, "RedJeep", {0.8f, 0.2f, 0.15f}, "hardtop"},
    {9, "BlueJeep", {0.15f, 0.3f, 0.75f}, "safari"},
    {10, "ArmyJeep", {0.35f, 0.4f, 0.2f}, "army"},
}};
inline constexpr std::array<std::string_view, kCount> kNames = {
    "Car01", "Car02", "Car03", "FastCar", "BlackSUV",
    "RedSUV", "GreenJeep", "RedJeep", "BlueJeep", "ArmyJeep"};

// The name of a car number 1 to 10.
inline std::string_view nameOf(int carNumber) { return kNames[static_cast<size_t>(carNumber - 1)]; }

}  // namespace vehicles
