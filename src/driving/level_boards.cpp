/*
 * Looks boards up by exact name in a fixed table, and refuses an unknown name or the wrong kind of
 * board before the stored level counts.
 */
#include "driving/level_boards.h"

#include <array>

namespace {

constexpr std::array<LevelBoards::Row, 10> kRows = {{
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

}  // namespace

const LevelBoards::Row* LevelBoards::Find(std::string_view boardName) {
  for (const Row& r : kRows)
    if (r.boardName == boardName) return &r;
  return nullptr;
}

bool LevelBoards::Unlocked(std::string_view boardName, bool stunt, int storedUnlocked) {
  const Row* r = Find(boardName);
  // An empty scene marks a checkpoint board, so it passes only with stunt false:
  // CheckPointLvl3_Activator opens at 3 stored, not at 2.
  return r && r->stuntScene.empty() != stunt && storedUnlocked >= r->needs;
}
