#include "engine/world.h"

#include "engine/path/path_mover_service.h"
#include "engine/tween/tween_service.h"

namespace rl {

// Each facility adds its service here as it is built.
void installDefaultServices(World& world) {
  installTweenService(world);
  installPathMoverService(world);
}

}  // namespace rl
