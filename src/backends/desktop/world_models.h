// The open country's models: broadleaf and pine trees, bushes, rocks, the
// dirt track strips and the round dirt clearing, and the effects that sit in
// the world (falling rain, the sparkling diamond, the guide arrow).
#pragma once

#include "backends/desktop/mesh_builder.h"

namespace rl::world_models {

void tree(MeshBuilder& b);
void pineTree(MeshBuilder& b);
void bush(MeshBuilder& b);
void rock(MeshBuilder& b);
// A strip 10 x 10 like "Plane", its u running across, drawn as a dirt track.
void track(MeshBuilder& b);
// A disc of diameter 1 standing 1 high like "Cylinder" (centred), its top drawn as dirt.
void clearing(MeshBuilder& b);
// Streaks in a unit box; the world shader lets them fall round the camera.
MeshGeometry rain();
void diamond(MeshBuilder& b);
// An arrow plate pointing along +z, head raised, bright inside a dark rim.
void arrow(MeshBuilder& b);

}  // namespace rl::world_models
