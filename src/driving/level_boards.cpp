/*
 * Answers questions about boards by scanning kLevelTable from the top; the first match counts.
 */
#include "driving/level_boards.h"

#include "driving/level_table.h"

const LevelBoards::Row* LevelBoards::Find(std::string_view boardName) {
  for (const Row& r : kLevelTable)
    if (r.boardName == boardName) return &r;
  return nullptr;
}

int LevelBoards::StuntLevel(std::string_view stuntScene) {
  // Checkpoint rows have an empty scene, so without the first test an empty name would match one
  // of them.
  for (const Row& r : kLevelTable)
    if (!r.stuntScene.empty() && r.stuntScene == stuntScene) return r.level;
  return 0;
}

bool LevelBoards::Unlocked(std::string_view boardName, bool stunt, int storedUnlocked) {
  const Row* r = Find(boardName);
  // The middle test holds when the row's kind is the kind asked for.
  return r && r->stuntScene.empty() != stunt && storedUnlocked >= r->needs;
}
