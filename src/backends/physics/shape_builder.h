// Builds the Bullet shape of one collider at a given scale. Bad data (a
// terrain with the wrong number of heights, a triangle naming a missing
// vertex) gives an error text naming what is wrong and no shape.
#pragma once

#include <string>
#include <vector>

#include "backends/physics/actor.h"

namespace rl {
class World;
}

namespace rl::physics_detail {

std::string buildShape(World& world, const Collider& collider, Vec3 scale, bool forBody, ShapeHolder& out);
// The numbers of a heightmap asset into `out`; an error text when it is missing or holds a non-number.
std::string readHeightmap(World& world, const std::string& path, std::vector<float>& out);

}  // namespace rl::physics_detail
