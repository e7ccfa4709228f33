/*
 * Registers four members of a wheel with the class builder under the string names given here.
 */
#include "platform/vehicle/vehicle_wheel.h"

namespace rl {

void VehicleWheel::reflect(ClassBuilder<VehicleWheel>& c) {
  c.field("radius", &VehicleWheel::m_radius)
      .field("steer", &VehicleWheel::m_steer)
      .field("drive", &VehicleWheel::m_drive)
      .field("visual", &VehicleWheel::m_visual);
}

}  // namespace rl
