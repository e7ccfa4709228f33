// The geometry of every built-in mesh name (see engine/render/builtin_meshes.h)
// and of height-field terrain.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "backends/desktop/mesh_geometry.h"

namespace rl {

// Nothing for a name that is not built in ("Terrain" needs its heights).
std::optional<MeshGeometry> builtInGeometry(std::string_view name);

// A grid of rows x columns samples `spacing` apart from the origin along +x
// (columns) and +z (rows), coloured by height and slope. Fewer than 2 x 2
// samples, or heights of another count, give nothing.
std::optional<MeshGeometry> terrainGeometry(int columns, int rows, float spacing, const std::vector<float>& heights);

// Whether the name is one of the vehicle models (they get a blob shadow).
bool isVehicleMesh(std::string_view name);

}  // namespace rl
