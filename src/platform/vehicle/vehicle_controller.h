// The vehicle controller kit on the player's vehicle: a ray-cast wheeled
// vehicle tuned for off-road arcade driving. Needs a Rigidbody on the same
// object (mass, drag and centre of mass come from it) and VehicleWheel
// components on child objects. Input goes in through move() on the fixed step.
// Scene data: "VehicleController" with engineForce (N), brakeForce (N),
// topSpeed and reverseSpeed (m/s), maxSteerAngle and highSpeedSteerAngle
// (degrees), grip, suspensionRestLength (m), suspensionStiffness (1/s^2 per
// unit of mass), suspensionDamping (ratio of critical), rollInfluence,
// downforce (extra load at top speed, in chassis weights), uprightTorque
// (1/s^2: how firmly the kit keeps the wheels down in the air and when tipping).
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/reflect.h"
#include "platform/vehicle/vehicle_wheel.h"

namespace rl {

class VehicleController final : public Component {
 public:
  // steering and throttleOrBrake in -1..1. Positive steering turns right.
  // Negative throttle brakes while rolling forward, then reverses once
  // stopped (and the other way round). Kept until the next call.
  void move(float steering, float throttleOrBrake);
  // Metres per second along the vehicle's forward direction, negative when
  // rolling backwards.
  float currentSpeed() const;
  bool anyWheelOnGround() const;
  // The kit's wheels, in child order.
  std::vector<VehicleWheel*> wheels() const;
  // While pulled, the rear wheels lock and let go sideways: the tail slides.
  void setHandBrake(bool pulled) { m_handBrake = pulled; }
  bool handBrake() const { return m_handBrake; }
  float steeringInput() const { return m_steering; }
  float throttleInput() const { return m_throttle; }

  // The tuning, as scene data set it.
  float engineForce() const { return m_engineForce; }
  float brakeForce() const { return m_brakeForce; }
  float topSpeed() const { return m_topSpeed; }
  float reverseSpeed() const { return m_reverseSpeed; }
  float maxSteerAngle() const { return m_maxSteerAngle; }
  float highSpeedSteerAngle() const { return m_highSpeedSteerAngle; }
  float grip() const { return m_grip; }
  float suspensionRestLength() const { return m_suspensionRestLength; }
  float suspensionStiffness() const { return m_suspensionStiffness; }
  float suspensionDamping() const { return m_suspensionDamping; }
  float rollInfluence() const { return m_rollInfluence; }
  float downforce() const { return m_downforce; }
  float uprightTorque() const { return m_uprightTorque; }

  static void reflect(ClassBuilder<VehicleController>& c);

  void onEnable() override;
  void onDisable() override;
  ~VehicleController() override;

 private:
  float m_engineForce = 9000;
  float m_brakeForce = 14000;
  float m_topSpeed = 30;
  float m_reverseSpeed = 8;
  float m_maxSteerAngle = 35;
  float m_highSpeedSteerAngle = 8;
  float m_grip = 1.4f;
  float m_suspensionRestLength = 0.35f;
  float m_suspensionStiffness = 45;
  float m_suspensionDamping = 0.45f;
  float m_rollInfluence = 0.15f;
  float m_downforce = 0.5f;
  float m_uprightTorque = 4.0f;

  float m_steering = 0;
  float m_throttle = 0;
  bool m_handBrake = false;
};

}  // namespace rl
