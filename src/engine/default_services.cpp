#include "engine/platform_services.h"
#include "engine/world.h"

namespace rl {

// Each facility adds its service here as it is built.
void installDefaultServices(World& world) {
  installPlatformServices(world);
}

}  // namespace rl
