// Builds the Bullet shape of one collider at a given scale. Bad data (a
// terrain with the wrong number of heights, a triangle naming a missing
// vertex) gives an error text naming what is wrong and no shape.
#pragma once

#include <string>

#include "backends/physics/actor.h"

namespace rl::physics_detail {

std::string buildShape(const Collider& collider, Vec3 scale, bool forBody, ShapeHolder& out);

}  // namespace rl::physics_detail
