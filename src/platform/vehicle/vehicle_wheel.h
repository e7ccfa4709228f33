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

namespace rl {

class VehicleWheel final : public Component {
 public:
  float radius() const { return m_radius; }
  bool steers() const { return m_steer; }
  bool drives() const { return m_drive; }
  // The transform the kit places for this wheel, or nullptr.
  Transform* visual() const { return m_visual.get(); }

  // What the kit found for the wheel in the last fixed step.
  struct Contact {
    bool onGround = false;  // false while disabled
    float compression = 0;  // of the suspension, 0 (extended) to 1 (fully up)
    Vec3 contactPoint{0, 0, 0};
    float steerAngle = 0;  // degrees
    float spin = 0;        // degrees
  };
  Contact contact() const;
  bool onGround() const { return contact().onGround; }
  float compression() const { return contact().compression; }
  Vec3 contactPoint() const { return contact().contactPoint; }
  float steerAngle() const { return contact().steerAngle; }
  float spin() const { return contact().spin; }

  static void reflect(ClassBuilder<VehicleWheel>& c);
  ~VehicleWheel() override;

 private:
  float m_radius = 0.4f;
  bool m_steer = false;
  bool m_drive = true;
  Ref<Transform> m_visual;
};

}  // namespace rl
