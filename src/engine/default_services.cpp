#include "engine/world.h"

#include "backends/physics/physics_service.h"

namespace rl {

// Each facility adds its service here as it is built.
void installDefaultServices(World& world) {
  registerPhysicsClasses();
  world.addService(std::make_unique<PhysicsService>(world));
}

}  // namespace rl
