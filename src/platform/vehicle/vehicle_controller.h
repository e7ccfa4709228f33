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

#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/reflect.h"
#include "platform/physics/physics_types.h"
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
  float steeringInput() const { return m_steering; }
  float throttleInput() const { return m_throttle; }

  static void reflect(ClassBuilder<VehicleController>& c);

  VehicleController();
  void onEnable() override;
  void onDisable() override;
  ~VehicleController() override;

 private:
  friend struct physics_detail::VehicleState;
  friend class PhysicsService;
  friend class physics_detail::Scene;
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
  std::unique_ptr<physics_detail::VehicleState> m_state;
};

}  // namespace rl
