// The level boards (their table is built from assets/design/levels.toml into
// driving/level_table.h): looked up by board name.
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
  // The level number a stunt scene stands for, or 0 when no board opens it.
  static int StuntLevel(std::string_view stuntScene);
  // Whether the board of that name and kind may start with the stored value.
  static bool Unlocked(std::string_view boardName, bool stunt, int storedUnlocked);
};
