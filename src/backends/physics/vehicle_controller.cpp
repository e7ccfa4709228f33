/*
 * Holds a vehicle's tuning values and driver input, and registers the controller with the physics
 * scene while it is enabled. The wheel list lives in a VehicleState created on first enable and
 * kept through later disables. Until then, ground checks report false and wheels() searches the
 * children instead.
 */
#include "platform/vehicle/vehicle_controller.h"

#include <cmath>

#include "backends/physics/scene_access.h"
#include "backends/physics/vehicle_state.h"
#include "platform/physics/rigidbody.h"

namespace rl {

namespace {
// NaN and infinity become 0, because a clamp alone would let NaN through to the stored input.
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

VehicleController::VehicleController() = default;

VehicleController::~VehicleController() {
  // Only a controller that was ever enabled can still be listed.
  if (m_state)
    if (auto* s = physics_detail::sceneOf(*this)) s->removeVehicle(*this);
}

void VehicleController::onEnable() {
  // Created only once, so enabling again reuses the existing state.
  if (!m_state) m_state = std::make_unique<physics_detail::VehicleState>();
  if (auto* s = physics_detail::sceneOf(*this)) s->addVehicle(*this);
}

void VehicleController::onDisable() {
  if (auto* s = physics_detail::sceneOf(*this)) s->removeVehicle(*this);
}

// Only stores the input: move(2, NaN) leaves steering at 1 and throttle at 0.
void VehicleController::move(float steering, float throttleOrBrake) {
  m_steering = clampInput(steering);
  m_throttle = clampInput(throttleOrBrake);
}

float VehicleController::currentSpeed() const {
  Rigidbody* rb = getComponent<Rigidbody>();
  // Speed along the facing direction: sideways motion adds nothing and rolling backwards is
  // negative. Without a Rigidbody it is 0.
  return rb ? glm::dot(rb->velocity(), transform().forward()) : 0.0f;
}

bool VehicleController::anyWheelOnGround() const {
  if (!m_state) return false;
  for (auto& r : m_state->wheels)
    if (VehicleWheel* w = r.get(); w && w->isActiveAndEnabled() && w->onGround()) return true;
  return false;
}

std::vector<VehicleWheel*> VehicleController::wheels() const {
  if (!m_state) return gameObject().getComponentsInChildren<VehicleWheel>(true);
  // liveWheels takes a non-const controller, hence the cast; it has to run before the list is read
  // below.
  m_state->liveWheels(const_cast<VehicleController&>(*this));
  std::vector<VehicleWheel*> out;
  for (auto& r : m_state->wheels)
    if (VehicleWheel* w = r.get()) out.push_back(w);
  return out;
}

}  // namespace rl
