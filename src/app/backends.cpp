/*
 * Sets up the physics backend by handing over to Bullet's own installer.
 */
#include "app/backends.h"

#include "backends/physics/physics_service.h"

namespace app {

void installBackends() { rl::installBulletPhysics(); }

}  // namespace app
