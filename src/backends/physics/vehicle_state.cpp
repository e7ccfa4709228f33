#include "backends/physics/vehicle_state.h"

#include <algorithm>
#include <cmath>

#include "backends/physics/bt_convert.h"
#include "backends/physics/physics_scene.h"
#include "engine/world.h"

namespace rl::physics_detail {

namespace {

// Below this speed (m/s) a reversed pedal drives instead of braking.
constexpr float kStoppedSpeed = 1.0f;
// Share of a wheel's sideways slip taken out in one step.
constexpr float kLateralResponse = 0.5f;
// Drive force fades out over the last tenth of the top speed.
constexpr float kTopSpeedBand = 0.1f;
constexpr float kReverseForceShare = 0.7f;
constexpr float kRollingResistance = 0.03f;  // of the wheel's load
constexpr float kHoldSpeed = 0.5f;           // standing still without input: brakes hold
constexpr float kMaxSuspensionG = 40.0f;     // per wheel, in chassis weights

btVector3 rotateAbout(const btVector3& v, const btVector3& axis, float radians) {
  return v.rotate(axis, radians);
}

}  // namespace

std::vector<VehicleWheel*> VehicleState::liveWheels(VehicleController& vc) {
  if (!wheelsFound) {
    wheelsFound = true;
    for (VehicleWheel* w : vc.gameObject().getComponentsInChildren<VehicleWheel>(true)) wheels.emplace_back(w);
  }
  std::vector<VehicleWheel*> out;
  for (auto& r : wheels) {
    VehicleWheel* w = r.get();
    if (!w) continue;
    if (w->isActiveAndEnabled()) {
      out.push_back(w);
    } else {
      w->m_onGround = false;
      w->m_compression = 0;
    }
  }
  return out;
}

void VehicleState::beforeStep(Scene& scene, VehicleController& vc, float dt) {
  std::vector<VehicleWheel*> live = liveWheels(vc);
  Rigidbody* rb = vc.getComponent<Rigidbody>();
  Actor* actor = rb ? rb->m_actor : nullptr;
  btRigidBody* body = actor ? actor->rigid() : nullptr;
  if (!body || actor->kinematic) {
    for (VehicleWheel* w : live) w->m_onGround = false;
    if (!rb && !reportedNoBody) {
      reportedNoBody = true;
      scene.world().log().write("[error] VehicleController on '" + vc.gameObject().path() +
                                "': needs a Rigidbody on the same object; the vehicle cannot move");
    }
    return;
  }
  const btTransform& tf = body->getWorldTransform();
  const btMatrix3x3& basis = tf.getBasis();
  const btVector3 up = basis.getColumn(1), fwd = basis.getColumn(2);
  const btVector3 com = tf.getOrigin();
  const float mass = 1.0f / body->getInvMass();
  const btVector3 gravity = toBt(scene.gravity());
  const btVector3 v = body->getLinearVelocity();
  const float speed = v.dot(fwd);
  const float rest = std::max(0.01f, vc.m_suspensionRestLength);
  const float maxLength = 2 * rest;
  const float k = std::max(0.0f, vc.m_suspensionStiffness);
  const size_t n = live.size();

  // Suspension: one ray per wheel from the top of its travel.
  struct Contact {
    VehicleWheel* wheel;
    btVector3 point, normal;
    float load;
    const btCollisionObject* ground;
  };
  std::vector<Contact> contacts;
  for (VehicleWheel* w : live) {
    const btVector3 hub = toBt(w->transform().position());
    const float radius = std::max(0.01f, w->m_radius);
    const btVector3 top = hub + up * rest;
    const float rayLength = maxLength + radius;
    QueryHit hit;
    w->m_onGround = scene.rayCast(toVec(top), toVec(top - up * rayLength), kMaskSolid, body, ~0, hit);
    if (!w->m_onGround) {
      w->m_suspensionLength = maxLength;
      w->m_compression = 0;
      continue;
    }
    const float length = std::clamp(hit.fraction * rayLength - radius, 0.0f, maxLength);
    w->m_suspensionLength = length;
    w->m_compression = 1 - length / maxLength;
    w->m_contactPoint = hit.point;
    btVector3 pointVel = body->getVelocityInLocalPoint(hub - com);
    const btRigidBody* groundBody = btRigidBody::upcast(hit.object);
    if (groundBody && !groundBody->isStaticOrKinematicObject())
      pointVel -= groundBody->getVelocityInLocalPoint(toBt(hit.point) - groundBody->getCenterOfMassPosition());
    const float compressionSpeed = -pointVel.dot(up);
    const float critical = 2 * mass * std::sqrt(k / static_cast<float>(n));
    // Preloaded so that, standing on level ground, each wheel carries its
    // share of the weight with its centre where the scene put it.
    const float preload = mass * gravity.length() / static_cast<float>(n);
    float load = k * mass * (rest - length) + preload + vc.m_suspensionDamping * critical * compressionSpeed;
    load = std::clamp(load, 0.0f, kMaxSuspensionG * mass * 9.81f);
    body->applyForce(up * load, hub - com);
    if (groundBody && !groundBody->isStaticOrKinematicObject())
      const_cast<btRigidBody*>(groundBody)->applyForce(-up * load, toBt(hit.point) - groundBody->getCenterOfMassPosition());
    contacts.push_back({w, toBt(hit.point), toBt(hit.normal), load, hit.object});
  }

  // Pedal: forward drives, backward brakes until stopped, then reverses.
  const float throttle = std::clamp(vc.m_throttle, -1.0f, 1.0f);
  const float steering = std::clamp(vc.m_steering, -1.0f, 1.0f);
  float drive = 0, brake = 0;
  if (throttle > 0) {
    if (speed < -kStoppedSpeed) brake = throttle;
    else drive = throttle;
  } else if (throttle < 0) {
    if (speed > kStoppedSpeed) brake = -throttle;
    else drive = throttle;
  }
  float driveForce = 0;
  if (drive > 0) {
    const float top = std::max(0.1f, vc.m_topSpeed);
    driveForce = vc.m_engineForce * drive * std::clamp((1 - speed / top) / kTopSpeedBand, 0.0f, 1.0f);
  } else if (drive < 0) {
    const float top = std::max(0.1f, vc.m_reverseSpeed);
    driveForce = vc.m_engineForce * kReverseForceShare * drive * std::clamp((1 + speed / top) / kTopSpeedBand, 0.0f, 1.0f);
  }
  // Tight turns when slow, small corrections at speed.
  const float speedShare = std::clamp(std::fabs(speed) / std::max(0.1f, vc.m_topSpeed), 0.0f, 1.0f);
  const float steerDeg = steering * (vc.m_maxSteerAngle + (vc.m_highSpeedSteerAngle - vc.m_maxSteerAngle) * speedShare);

  size_t drivenOnGround = 0;
  for (auto& c : contacts)
    if (c.wheel->m_drive) ++drivenOnGround;
  const float share = contacts.empty() ? 0 : mass / static_cast<float>(contacts.size());

  for (VehicleWheel* w : live) w->m_steerAngle = w->m_steer ? steerDeg : 0;
  for (auto& c : contacts) {
    VehicleWheel* w = c.wheel;
    btVector3 wheelFwd = w->m_steer ? rotateAbout(fwd, up, steerDeg * math::kDeg2Rad) : fwd;
    btVector3 f = wheelFwd - c.normal * wheelFwd.dot(c.normal);
    if (f.length2() < 1e-8f) continue;
    f.normalize();
    const btVector3 side = c.normal.cross(f);
    btVector3 pointVel = body->getVelocityInLocalPoint(c.point - com);
    const btRigidBody* groundBody = btRigidBody::upcast(c.ground);
    const bool groundMoves = groundBody && !groundBody->isStaticOrKinematicObject();
    if (groundMoves) pointVel -= groundBody->getVelocityInLocalPoint(c.point - groundBody->getCenterOfMassPosition());
    const float vLong = pointVel.dot(f), vLat = pointVel.dot(side);
    const float gripMax = std::max(0.0f, vc.m_grip) * c.load;

    // Sideways: take out the slip and the pull of gravity across a slope.
    float lat = -share * (vLat / dt * kLateralResponse + gravity.dot(side));
    lat = std::clamp(lat, -gripMax, gripMax);

    float lon = 0;
    const float stop = -share * (vLong / dt + gravity.dot(f));
    if (brake > 0) {
      const float limit = vc.m_brakeForce * brake / static_cast<float>(contacts.size());
      lon = std::clamp(stop, -limit, limit);
    } else if (drive != 0) {
      if (w->m_drive && drivenOnGround) lon = driveForce / static_cast<float>(drivenOnGround);
    } else if (std::fabs(speed) < kHoldSpeed) {
      const float limit = vc.m_brakeForce / static_cast<float>(contacts.size());
      lon = std::clamp(stop, -limit, limit);
    } else {
      const float limit = kRollingResistance * c.load;
      lon = std::clamp(-share * vLong / dt, -limit, limit);
    }
    lon = std::clamp(lon, -gripMax, gripMax);

    // Tyre forces act near the height of the centre of mass, so the body
    // leans little in turns and does not trip over its own wheels.
    const btVector3 at = c.point + up * ((com - c.point).dot(up) * (1 - std::clamp(vc.m_rollInfluence, 0.0f, 1.0f)));
    const btVector3 force = f * lon + side * lat;
    body->applyForce(force, at - com);
    if (groundMoves)
      const_cast<btRigidBody*>(groundBody)->applyForce(-force, c.point - groundBody->getCenterOfMassPosition());
    w->m_spin = std::fmod(w->m_spin + vLong / std::max(0.01f, w->m_radius) * dt * math::kRad2Deg, 360.0f);
  }

  // Extra load at speed (downforce is in chassis weights at top speed).
  if (!contacts.empty()) body->applyCentralForce(-up * (vc.m_downforce * mass * 9.81f * speedShare * speedShare));

  // Keep the wheels under the vehicle: always in the air, and on the ground
  // once it leans far over.
  const btVector3 worldUp = gravity.length2() > 0 ? -gravity.normalized() : btVector3(0, 1, 0);
  const float cosTilt = up.dot(worldUp);
  if (vc.m_uprightTorque > 0 && (contacts.empty() || cosTilt < 0.5f)) {
    const float kUp = vc.m_uprightTorque * (contacts.empty() ? 1.0f : 3.0f);
    btVector3 axis = up.cross(worldUp);
    const float sinTilt = axis.length();
    axis = sinTilt > 1e-4f ? axis / sinTilt : fwd;
    const float angle = std::atan2(sinTilt, cosTilt);
    btVector3 w = body->getAngularVelocity();
    w -= worldUp * w.dot(worldUp);
    const btVector3 alpha = axis * (angle * kUp) - w * std::sqrt(kUp);
    const btVector3 inv = body->getInvInertiaDiagLocal();
    const btVector3 local = basis.transpose() * alpha;
    const btVector3 torqueLocal(inv.x() > 0 ? local.x() / inv.x() : 0, inv.y() > 0 ? local.y() / inv.y() : 0,
                                inv.z() > 0 ? local.z() / inv.z() : 0);
    body->applyTorque(basis * torqueLocal);
  }
}

void VehicleState::afterStep(Scene&, VehicleController& vc, float) {
  Rigidbody* rb = vc.getComponent<Rigidbody>();
  if (!rb) return;
  const Quat rot = rb->transform().rotation();
  const Vec3 up = rot * Vec3(0, 1, 0);
  const float rest = std::max(0.01f, vc.m_suspensionRestLength);
  for (auto& r : wheels) {
    VehicleWheel* w = r.get();
    if (!w || !w->isActiveAndEnabled()) continue;
    Transform* visual = w->m_visual.get();
    if (!visual || visual == &w->transform()) continue;
    const Vec3 centre = w->transform().position() + up * (rest - w->m_suspensionLength);
    visual->setPositionAndRotation(centre, rot * math::angleAxis(w->m_steerAngle, Vec3(0, 1, 0)) *
                                               math::angleAxis(w->m_spin, Vec3(1, 0, 0)));
  }
}

}  // namespace rl::physics_detail
