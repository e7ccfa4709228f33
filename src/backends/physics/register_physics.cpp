// Registers the physics and vehicle kit components under their scene names.
#include "backends/physics/physics_service.h"
#include "platform/physics/contact_message.h"

namespace rl {

// Each string is the class's name in scenes, so it has to stay the same when a C++ type is
// renamed, or existing scenes would no longer match.
void registerPhysicsClasses() {
  registerClass<Rigidbody>("Rigidbody");
  registerClass<BoxCollider>("BoxCollider");
  registerClass<SphereCollider>("SphereCollider");
  registerClass<CapsuleCollider>("CapsuleCollider");
  registerClass<MeshCollider>("MeshCollider");
  registerClass<TerrainCollider>("TerrainCollider");
  registerClass<CharacterController>("CharacterController");
  registerClass<VehicleController>("VehicleController");
  registerClass<VehicleWheel>("VehicleWheel");
  registerClass<ContactMessage>("ContactMessage");
}

namespace {
// Each call registers the class names before it builds the service, so a second world registers
// the same names again.
void addPhysicsService(World& world) {
  registerPhysicsClasses();
  world.addService(std::make_unique<PhysicsService>(world));
}
}  // namespace

void installBulletPhysics() { addBackendService(addPhysicsService); }

}  // namespace rl
