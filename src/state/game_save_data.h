// The preference-store keys under which progress is kept. Fixed for the life
// of the process; the stored values outlive it.
#pragma once

#include <array>
#include <string>

struct GameSaveData {
  GameSaveData() = delete;

  static inline const std::string prefs_score = "z1";           // float: total diamond score
  static inline const std::string prefs_unlockedLevels = "z2";  // int: highest level the player may start
  static inline const std::string prefs_unlockedCars = "z3";    // int: 10 once every vehicle is unlocked
  static inline const std::string prefs_driven = "HOME";        // float: kilometres driven
  static inline const std::string prefs_legend = "poor";        // int: 35 once 35 diamonds in one stay
  static inline const std::string prefs_chckPoint = "none";     // int: 36 once 36 gate activations
  static inline const std::string prefs_v1 = "c1";
  static inline const std::string prefs_v2 = "c2";
  static inline const std::string prefs_v3 = "c3";
  static inline const std::string prefs_v4 = "c4";
  static inline const std::string prefs_v5 = "c5";
  static inline const std::string prefs_v6 = "c6";
  static inline const std::string prefs_v7 = "c7";
  static inline const std::string prefs_v8 = "c8";
  static inline const std::string prefs_v9 = "c9";
  static inline const std::string prefs_v10 = "c10";

  // The unlock key of a car number 1 to 10 (car 1 has one but never needs it).
  static const std::string& vehicleKey(int carNumber) {
    static const std::array<const std::string*, 10> keys = {&prefs_v1, &prefs_v2, &prefs_v3, &prefs_v4, &prefs_v5,
                                                            &prefs_v6, &prefs_v7, &prefs_v8, &prefs_v9, &prefs_v10};
    return *keys[static_cast<size_t>(carNumber < 1 ? 1 : (carNumber > 10 ? 10 : carNumber)) - 1];
  }
};
