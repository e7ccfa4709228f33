// The level boards: board object name, level number, the stored unlocked
// level each needs, and the stunt scene a stunt board opens (empty for a
// checkpoint board). Built by tools/scenes from assets/design/levels.toml:
// edit that file and run ./run scenes.
#pragma once

#include <array>

#include "driving/level_boards.h"

inline constexpr std::array<LevelBoards::Row, 10> kLevelTable = {{
    {"StuntLvl1_Activator", 1, 0, "StuntScene01"},
    {"StuntLvl2_Activator", 2, 2, "StuntScene02"},
    {"CheckPointLvl3_Activator", 3, 3, ""},
    {"StuntLvl4_Activator", 4, 4, "StuntScene03"},
    {"CheckPointLvl5_Activator", 5, 5, ""},
    {"StuntLvl6_Activator", 6, 6, "StuntScene04"},
    {"CheckPointLvl7_Activator", 7, 7, ""},
    {"StuntLvl8_Activator", 8, 8, "StuntScene05"},
    {"CheckPointLvl9_Activator", 9, 9, ""},
    {"StuntLvl10_Activator", 10, 10, "StuntScene06"},
}};
