// The mesh names every renderer of the game knows without a model file:
// plain shapes, the height-field terrain and the game's simple models.
// Scene data names them in a MeshFilter's "mesh" field.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rl {

// Drawn from the height field of the terrain collider on the same object.
inline constexpr std::string_view kTerrainMesh = "Terrain";

// Every built-in mesh name, shapes first.
const std::vector<std::string>& builtInMeshNames();
bool isBuiltInMesh(std::string_view name);

}  // namespace rl
