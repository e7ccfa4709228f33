// The levels as runs name them ("Level1" to "Level10") against the scenes they are played in:
// a stunt level is its stunt scene, a checkpoint level is started on its board in the open world.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ghost {

// "StuntScene03" is "Level4"; nothing for a scene no board opens.
std::optional<std::string> stuntLevelOf(std::string_view scene);
// "Level4" is played in "StuntScene03"; nothing for a checkpoint level or another name.
std::optional<std::string> stuntSceneOf(std::string_view level);
// The board object that starts a checkpoint level ("Level3": "CheckPointLvl3_Activator"), or
// nothing for a stunt level or another name.
std::optional<std::string> checkpointBoardOf(std::string_view level);

}  // namespace ghost
