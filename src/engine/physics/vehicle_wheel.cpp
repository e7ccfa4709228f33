/*
 * Holds one wheel's settings and asks the backend for the contact found at it; nothing is computed
 * here.
 */
#include "platform/vehicle/vehicle_wheel.h"

#include "engine/physics/physics_backend.h"

namespace rl {

void VehicleWheel::reflect(ClassBuilder<VehicleWheel>& c) {
  c.field("radius", &VehicleWheel::m_radius)
      .field("steer", &VehicleWheel::m_steer)
      .field("drive", &VehicleWheel::m_drive)
      .field("visual", &VehicleWheel::m_visual);
}

VehicleWheel::Contact VehicleWheel::contact() const {
  auto* p = PhysicsBackend::of(*this);
  // Without a backend the caller gets a default contact.
  return p ? p->wheelContact(*this) : Contact{};
}

VehicleWheel::~VehicleWheel() {
  if (auto* p = PhysicsBackend::of(*this)) p->forget(*this);
}

}  // namespace rl
