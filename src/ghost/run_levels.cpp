/*
 * Translates names through one level table, in which an empty stuntScene marks a checkpoint level.
 * A level in the table therefore gets a scene or a board, not both, and an unknown name gets
 * neither.
 */
#include "ghost/run_levels.h"

#include "driving/level_table.h"

namespace ghost {
namespace {

// The whole name must match, so "Level04" finds no row.
const LevelBoards::Row* rowOf(std::string_view level) {
  for (const LevelBoards::Row& r : kLevelTable)
    if (level == "Level" + std::to_string(r.level)) return &r;
  return nullptr;
}

}  // namespace

std::optional<std::string> stuntLevelOf(std::string_view scene) {
  const int level = LevelBoards::StuntLevel(scene);
  if (level == 0) return std::nullopt;
  return "Level" + std::to_string(level);
}

std::optional<std::string> stuntSceneOf(std::string_view level) {
  const LevelBoards::Row* r = rowOf(level);
  if (!r || r->stuntScene.empty()) return std::nullopt;
  return std::string(r->stuntScene);
}

std::optional<std::string> checkpointBoardOf(std::string_view level) {
  const LevelBoards::Row* r = rowOf(level);
  if (!r || !r->stuntScene.empty()) return std::nullopt;
  return std::string(r->boardName);
}

}  // namespace ghost
