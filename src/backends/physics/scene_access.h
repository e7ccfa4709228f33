// How a physics component reaches the physics scene of its world.
#pragma once

#include "backends/physics/physics_scene.h"
#include "backends/physics/physics_service.h"

namespace rl::physics_detail {

inline Scene* sceneOf(const Component& c) {
  PhysicsService* s = PhysicsService::of(c);
  return s ? &s->scene() : nullptr;
}

}  // namespace rl::physics_detail
