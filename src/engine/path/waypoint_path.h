// Waypoint paths of the scene: an object, found by name, whose children in
// order are the waypoints. Shared by path tweens and the path mover.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/transform.h"

namespace rl {

class World;

// The first object of the active scene with that name, inactive ones too.
Transform* findWaypointPath(World& world, std::string_view name);
// World positions of the path's children, in child order.
std::vector<Vec3> waypointPositions(const Transform& path);

}  // namespace rl
