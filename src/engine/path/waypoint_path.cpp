/*
 * Looks up a path object by name and collects its waypoints for the movers.
 */
#include "engine/path/waypoint_path.h"

#include "engine/world.h"

namespace rl {

Transform* findWaypointPath(World& world, std::string_view name) {
  Transform* found = nullptr;
  world.forEachObject([&](GameObject& go) {
    // The callback cannot end the visit, so the test on found keeps the first match.
    if (!found && go.name() == name) found = &go.transform();
  });
  return found;
}

std::vector<Vec3> waypointPositions(const Transform& path) {
  std::vector<Vec3> out;
  out.reserve(path.childCount());
  for (Transform* child : path.children()) out.push_back(child->position());
  return out;
}

}  // namespace rl
