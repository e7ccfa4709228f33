// The ten level boards: board object name, level number, the stored
// unlocked level each needs, and the stunt scene a stunt board loads.
#pragma once

#include <string_view>

struct LevelBoards {
  struct Row {
    std::string_view boardName;
    int level;
    int needs;                   // stored unlocked level of at least this
    std::string_view stuntScene; // empty for a checkpoint board
  };

  // The row of a board name, or nullptr when the name is not a board's.
  static const Row* Find(std::string_view boardName);
  // Whether the board of that name and kind may start with the stored value.
  static bool Unlocked(std::string_view boardName, bool stunt, int storedUnlocked);
};
