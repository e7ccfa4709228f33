// Small value types shared by the physics components: force modes, the
// collision groups of the physics scene and the backend's opaque handles.
#pragma once

#include <cstdint>

namespace rl {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

namespace physics_detail {
// Owned by the physics backend; game code only carries the pointer.
struct Actor;
struct VehicleState;
class Scene;
class ContactTracker;
// Which broad class of collision object a collider became.
enum class ActorKind : uint8_t { None, Static, Body, Trigger, Character };
}  // namespace physics_detail

}  // namespace rl
