/*
 * Holds a vehicle's tuning values and driver input, and keeps the vehicle registered with the
 * physics backend while it is enabled. move() only stores the input; no force is applied here.
 * Wheel and ground questions go to the backend, while the speed is worked out from the Rigidbody
 * component.
 */
#include "platform/vehicle/vehicle_controller.h"

#include <cmath>

#include "engine/physics/physics_backend.h"
#include "platform/physics/rigidbody.h"

namespace rl {

namespace {
// NaN and infinity become 0, meaning no input, instead of full lock or full throttle; 3 becomes 1.
float clampInput(float v) { return std::isfinite(v) ? math::clamp(v, -1.0f, 1.0f) : 0.0f; }
}  // namespace

void VehicleController::reflect(ClassBuilder<VehicleController>& c) {
  c.field("engineForce", &VehicleController::m_engineForce)
      .field("brakeForce", &VehicleController::m_brakeForce)
      .field("topSpeed", &VehicleController::m_topSpeed)
      .field("reverseSpeed", &VehicleController::m_reverseSpeed)
      .field("maxSteerAngle", &VehicleController::m_maxSteerAngle)
      .field("highSpeedSteerAngle", &VehicleController::m_highSpeedSteerAngle)
      .field("grip", &VehicleController::m_grip)
      .field("suspensionRestLength", &VehicleController::m_suspensionRestLength)
      .field("suspensionStiffness", &VehicleController::m_suspensionStiffness)
      .field("suspensionDamping", &VehicleController::m_suspensionDamping)
      .field("rollInfluence", &VehicleController::m_rollInfluence)
      .field("downforce", &VehicleController::m_downforce)
      .field("uprightTorque", &VehicleController::m_uprightTorque);
}

VehicleController::~VehicleController() {
  // onDisable() only takes the vehicle out; this drops whatever the backend still keeps of it.
  if (auto* p = PhysicsBackend::of(*this)) p->forget(*this);
}

void VehicleController::onEnable() {
  if (auto* p = PhysicsBackend::of(*this)) p->addVehicle(*this);
}

void VehicleController::onDisable() {
  if (auto* p = PhysicsBackend::of(*this)) p->removeVehicle(*this);
}

void VehicleController::move(float steering, float throttleOrBrake) {
  m_steering = clampInput(steering);
  m_throttle = clampInput(throttleOrBrake);
}

float VehicleController::currentSpeed() const {
  Rigidbody* rb = getComponent<Rigidbody>();
  // Signed speed along the forward axis: rolling backwards at 5 gives -5, and a purely sideways
  // slide gives 0.
  return rb ? glm::dot(rb->velocity(), transform().forward()) : 0.0f;
}

bool VehicleController::anyWheelOnGround() const {
  auto* p = PhysicsBackend::of(*this);
  return p && p->anyWheelOnGround(*this);
}

std::vector<VehicleWheel*> VehicleController::wheels() const {
  if (auto* p = PhysicsBackend::of(*this))
    if (auto found = p->wheels(*this)) return *found;
  // Before the kit has first run, or without a backend, the wheels are looked up among the child
  // objects.
  return gameObject().getComponentsInChildren<VehicleWheel>(true);
}

}  // namespace rl
