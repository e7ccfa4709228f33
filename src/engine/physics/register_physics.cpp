// Registers the physics and vehicle kit components under their scene names.
#include "engine/physics/physics_backend.h"

namespace rl {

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

}  // namespace rl
