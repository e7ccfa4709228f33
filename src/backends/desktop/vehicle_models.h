// The game's ten vehicle models, each recognisable at a glance: bonnet,
// cabin with glass and pillars, lamps, bumpers and its own extras (spoiler,
// pickup bed, roof rack, roll bar, canvas top...). Each comes with its wheels
// (for show) or as a body alone, for a vehicle whose wheels turn and steer
// as wheel objects of their own.
#pragma once

#include <string_view>
#include <vector>

#include "backends/desktop/mesh_builder.h"

namespace rl {

// Mesh names of the models with their wheels; each also exists as name + "Body", without.
const std::vector<std::string_view>& vehicleModelNames();
// Builds the model `name` (a name of vehicleModelNames()); false for any other name.
bool buildVehicleModel(MeshBuilder& b, std::string_view name, bool withWheels);
// A wheel of radius 0.5 and width 0.3 lying along x about the origin: tyre, rim and spokes,
// so its turning shows.
void buildWheel(MeshBuilder& b, Vec3 at, float radius, float width);

}  // namespace rl
