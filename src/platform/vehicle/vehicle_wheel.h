// One wheel of the vehicle kit, on a child object of the vehicle (tagged
// "BackLeft", "BackRight", "FrontLeft" or "FrontRight" in the game's data).
// Its object's position is where the wheel centre sits while the vehicle
// stands on level ground; the suspension travels a rest length above and
// below it. A disabled wheel gives no drive, grip or suspension. Scene data:
// "VehicleWheel" with radius, steer (turns with the steering), drive (takes
// engine force) and visual (optional transform, not the wheel's own, that
// the kit places, steers and spins with the wheel).
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/reflect.h"
#include "platform/physics/physics_types.h"

namespace rl {

class VehicleWheel final : public Component {
 public:
  float radius() const { return m_radius; }
  bool steers() const { return m_steer; }
  bool drives() const { return m_drive; }
  // Ground contact of the last fixed step (false while disabled).
  bool onGround() const { return m_onGround; }
  // Suspension compression of the last step, 0 (extended) to 1 (fully up).
  float compression() const { return m_compression; }
  Vec3 contactPoint() const { return m_contactPoint; }
  // Steering angle (degrees) and spin (degrees) of the wheel.
  float steerAngle() const { return m_steerAngle; }
  float spin() const { return m_spin; }

  static void reflect(ClassBuilder<VehicleWheel>& c);

 private:
  friend class VehicleController;
  friend struct physics_detail::VehicleState;
  float m_radius = 0.4f;
  bool m_steer = false;
  bool m_drive = true;
  Ref<Transform> m_visual;
  bool m_onGround = false;
  float m_compression = 0;
  float m_suspensionLength = 0;
  float m_steerAngle = 0;
  float m_spin = 0;
  Vec3 m_contactPoint{0, 0, 0};
};

}  // namespace rl
