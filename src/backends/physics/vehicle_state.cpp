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
// Steering at speed turns the wheels at most so far that the arc asks this
// share of the tyres' grip: past it they would only slide. A little past the
// grip the steered wheels let go first (below), so a full lock runs wide in
// a steady arc instead of swinging the tail round.
constexpr float kSteerGripShare = 2.0f;
constexpr float kGravity = 9.81f;
// The steered wheels let go sideways a little before the others, so a turn
// asked too tight runs wide instead of swinging the tail round.
constexpr float kSteeredSideGrip = 0.85f;
// The hand brake locks the rear wheels, which keep this share of their side grip.
constexpr float kHandBrakeSideGrip = 0.25f;

btVector3 rotateAbout(const btVector3& v, const btVector3& axis, float radians) {
  return v.rotate(axis, radians);
}

}  // namespace

std::vector<VehicleWheel*> VehicleState::liveWheels(Scene& scene, const VehicleController& vc) {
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
      WheelSim& sim = scene.wheelSim(*w);
      sim.contact.onGround = false;
      sim.contact.compression = 0;
    }
  }
  return out;
}

// The chassis as one fixed step sees it, before any force of the step.
struct VehicleState::Chassis {
  btRigidBody* body;
  btMatrix3x3 basis;
  btVector3 up, fwd, com, gravity;
  float mass;
  float speed;      // along the vehicle's forward direction
  float wheelbase;  // from the rear axle to the steered one
};

// A wheel on the ground after the suspension ray.
struct VehicleState::Contact {
  VehicleWheel* wheel;
  btVector3 point, normal;
  float load;
  const btCollisionObject* ground;
};

// What the pedals and the steering ask of the tyres this step.
struct VehicleState::Pedals {
  float drive = 0, brake = 0;  // shares of full pedal, drive negative in reverse
  float driveForce = 0;        // total drive force of the driven wheels on the ground
  float steerDeg = 0;          // steering angle of the steered wheels
  float speedShare = 0;        // speed as a share of the top speed
};

namespace {

const btRigidBody* movingBody(const btCollisionObject* o) {
  const btRigidBody* b = btRigidBody::upcast(o);
  return b && !b->isStaticOrKinematicObject() ? b : nullptr;
}

btVector3 groundPointVelocity(const btRigidBody* ground, const btVector3& point) {
  return ground->getVelocityInLocalPoint(point - ground->getCenterOfMassPosition());
}

}  // namespace

// Suspension: one ray per wheel from the top of its travel; the spring and
// damper push the chassis up (and whatever moving body it stands on down).
std::vector<VehicleState::Contact> VehicleState::suspension(Scene& scene, const VehicleController& vc,
                                                            const Chassis& c, const std::vector<VehicleWheel*>& live) {
  btRigidBody* body = c.body;
  const float rest = std::max(0.01f, vc.suspensionRestLength());
  const float maxLength = 2 * rest;
  const float k = std::max(0.0f, vc.suspensionStiffness());
  const size_t n = live.size();
  std::vector<Contact> contacts;
  for (VehicleWheel* w : live) {
    const btVector3 hub = toBt(w->transform().position());
    const float radius = std::max(0.01f, w->radius());
    const btVector3 top = hub + c.up * rest;
    const float rayLength = maxLength + radius;
    QueryHit hit;
    WheelSim& sim = scene.wheelSim(*w);
    sim.contact.onGround = scene.rayCast(toVec(top), toVec(top - c.up * rayLength), kMaskSolid, body, ~0, hit);
    if (!sim.contact.onGround) {
      sim.suspensionLength = maxLength;
      sim.contact.compression = 0;
      continue;
    }
    const float length = std::clamp(hit.fraction * rayLength - radius, 0.0f, maxLength);
    sim.suspensionLength = length;
    sim.contact.compression = 1 - length / maxLength;
    sim.contact.contactPoint = hit.point;
    btVector3 pointVel = body->getVelocityInLocalPoint(hub - c.com);
    const btRigidBody* groundBody = movingBody(hit.object);
    if (groundBody) pointVel -= groundPointVelocity(groundBody, toBt(hit.point));
    const float compressionSpeed = -pointVel.dot(c.up);
    const float critical = 2 * c.mass * std::sqrt(k / static_cast<float>(n));
    // Preloaded so that, standing on level ground, each wheel carries its
    // share of the weight with its centre where the scene put it.
    const float preload = c.mass * c.gravity.length() / static_cast<float>(n);
    float load = k * c.mass * (rest - length) + preload + vc.suspensionDamping() * critical * compressionSpeed;
    load = std::clamp(load, 0.0f, kMaxSuspensionG * c.mass * 9.81f);
    body->applyForce(c.up * load, hub - c.com);
    if (groundBody)
      const_cast<btRigidBody*>(groundBody)
          ->applyForce(-c.up * load, toBt(hit.point) - groundBody->getCenterOfMassPosition());
    contacts.push_back({w, toBt(hit.point), toBt(hit.normal), load, hit.object});
  }
  return contacts;
}

// Pedal: forward drives, backward brakes until stopped, then reverses. The
// steering turns tight when slow and, at speed, little tighter than the tyres hold.
VehicleState::Pedals VehicleState::pedals(const VehicleController& vc, float speed, float wheelbase) {
  const float throttle = std::clamp(vc.throttleInput(), -1.0f, 1.0f);
  const float steering = std::clamp(vc.steeringInput(), -1.0f, 1.0f);
  Pedals p;
  if (throttle > 0) {
    if (speed < -kStoppedSpeed) p.brake = throttle;
    else p.drive = throttle;
  } else if (throttle < 0) {
    if (speed > kStoppedSpeed) p.brake = -throttle;
    else p.drive = throttle;
  }
  if (p.drive > 0) {
    const float top = std::max(0.1f, vc.topSpeed());
    p.driveForce = vc.engineForce() * p.drive * std::clamp((1 - speed / top) / kTopSpeedBand, 0.0f, 1.0f);
  } else if (p.drive < 0) {
    const float top = std::max(0.1f, vc.reverseSpeed());
    p.driveForce =
        vc.engineForce() * kReverseForceShare * p.drive * std::clamp((1 + speed / top) / kTopSpeedBand, 0.0f, 1.0f);
  }
  p.speedShare = std::clamp(std::fabs(speed) / std::max(0.1f, vc.topSpeed()), 0.0f, 1.0f);
  float lock = vc.maxSteerAngle() + (vc.highSpeedSteerAngle() - vc.maxSteerAngle()) * p.speedShare;
  // The arc of a lock (radius wheelbase / tan angle) at this speed may ask
  // no more than kSteerGripShare of the sideways pull the tyres give.
  if (wheelbase > 0 && std::fabs(speed) > 1) {
    const float held = std::max(0.0f, vc.grip()) * kGravity * kSteerGripShare;
    lock = std::min(lock, std::atan(wheelbase * held / (speed * speed)) * math::kRad2Deg);
  }
  p.steerDeg = steering * lock;
  return p;
}

// Tyres: each wheel on the ground grips sideways and drives, brakes, holds
// or rolls along its own forward direction, within its grip of its load.
void VehicleState::tyres(Scene& scene, const VehicleController& vc, const Chassis& c, const Pedals& p,
                         const std::vector<Contact>& contacts, const std::vector<VehicleWheel*>& live, float dt) {
  btRigidBody* body = c.body;
  size_t drivenOnGround = 0;
  for (auto& ct : contacts)
    if (ct.wheel->drives()) ++drivenOnGround;
  const float share = contacts.empty() ? 0 : c.mass / static_cast<float>(contacts.size());

  for (VehicleWheel* w : live) scene.wheelSim(*w).contact.steerAngle = w->steers() ? p.steerDeg : 0;
  for (auto& ct : contacts) {
    VehicleWheel* w = ct.wheel;
    btVector3 wheelFwd = w->steers() ? rotateAbout(c.fwd, c.up, p.steerDeg * math::kDeg2Rad) : c.fwd;
    btVector3 f = wheelFwd - ct.normal * wheelFwd.dot(ct.normal);
    if (f.length2() < 1e-8f) continue;
    f.normalize();
    const btVector3 side = ct.normal.cross(f);
    btVector3 pointVel = body->getVelocityInLocalPoint(ct.point - c.com);
    const btRigidBody* groundBody = movingBody(ct.ground);
    if (groundBody) pointVel -= groundPointVelocity(groundBody, ct.point);
    const float vLong = pointVel.dot(f), vLat = pointVel.dot(side);
    const float gripMax = std::max(0.0f, vc.grip()) * ct.load;

    // The hand brake locks the rear wheels: they let go sideways and drag.
    const bool locked = vc.handBrake() && !w->steers();
    const float sideMax = gripMax * (locked ? kHandBrakeSideGrip : w->steers() ? kSteeredSideGrip : 1.0f);

    // Sideways: take out the slip and the pull of gravity across a slope.
    float lat = -share * (vLat / dt * kLateralResponse + c.gravity.dot(side));
    lat = std::clamp(lat, -sideMax, sideMax);

    float lon = 0;
    const float stop = -share * (vLong / dt + c.gravity.dot(f));
    if (locked) {
      lon = std::clamp(stop, -sideMax, sideMax);
    } else if (p.brake > 0) {
      const float limit = vc.brakeForce() * p.brake / static_cast<float>(contacts.size());
      lon = std::clamp(stop, -limit, limit);
    } else if (p.drive != 0) {
      if (w->drives() && drivenOnGround) lon = p.driveForce / static_cast<float>(drivenOnGround);
    } else if (std::fabs(c.speed) < kHoldSpeed) {
      const float limit = vc.brakeForce() / static_cast<float>(contacts.size());
      lon = std::clamp(stop, -limit, limit);
    } else {
      const float limit = kRollingResistance * ct.load;
      lon = std::clamp(-share * vLong / dt, -limit, limit);
    }
    lon = std::clamp(lon, -gripMax, gripMax);

    // Tyre forces act near the height of the centre of mass, so the body
    // leans little in turns and does not trip over its own wheels.
    const btVector3 at =
        ct.point + c.up * ((c.com - ct.point).dot(c.up) * (1 - std::clamp(vc.rollInfluence(), 0.0f, 1.0f)));
    const btVector3 force = f * lon + side * lat;
    body->applyForce(force, at - c.com);
    if (groundBody)
      const_cast<btRigidBody*>(groundBody)->applyForce(-force, ct.point - groundBody->getCenterOfMassPosition());
    float& spin = scene.wheelSim(*w).contact.spin;
    spin = std::fmod(spin + vLong / std::max(0.01f, w->radius()) * dt * math::kRad2Deg, 360.0f);
  }

  // Extra load at speed (downforce is in chassis weights at top speed).
  if (!contacts.empty())
    body->applyCentralForce(-c.up * (vc.downforce() * c.mass * 9.81f * p.speedShare * p.speedShare));
}

// Keeps the wheels under the vehicle: always in the air, and on the ground
// once it leans far over.
void VehicleState::keepUpright(const VehicleController& vc, const Chassis& c, bool airborne) {
  btRigidBody* body = c.body;
  const btVector3 worldUp = c.gravity.length2() > 0 ? -c.gravity.normalized() : btVector3(0, 1, 0);
  const float cosTilt = c.up.dot(worldUp);
  if (!(vc.uprightTorque() > 0 && (airborne || cosTilt < 0.5f))) return;
  const float kUp = vc.uprightTorque() * (airborne ? 1.0f : 3.0f);
  btVector3 axis = c.up.cross(worldUp);
  const float sinTilt = axis.length();
  axis = sinTilt > 1e-4f ? axis / sinTilt : c.fwd;
  const float angle = std::atan2(sinTilt, cosTilt);
  btVector3 w = body->getAngularVelocity();
  w -= worldUp * w.dot(worldUp);
  const btVector3 alpha = axis * (angle * kUp) - w * std::sqrt(kUp);
  const btVector3 inv = body->getInvInertiaDiagLocal();
  const btVector3 local = c.basis.transpose() * alpha;
  const btVector3 torqueLocal(inv.x() > 0 ? local.x() / inv.x() : 0, inv.y() > 0 ? local.y() / inv.y() : 0,
                              inv.z() > 0 ? local.z() / inv.z() : 0);
  body->applyTorque(c.basis * torqueLocal);
}

float VehicleState::wheelbase(const std::vector<VehicleWheel*>& live) {
  float front = 0, back = 0;
  int nFront = 0, nBack = 0;
  for (VehicleWheel* w : live) {
    const float z = w->transform().localPosition().z;
    if (w->steers()) front += z, ++nFront;
    else back += z, ++nBack;
  }
  return nFront && nBack ? std::fabs(front / static_cast<float>(nFront) - back / static_cast<float>(nBack)) : 0;
}

void VehicleState::beforeStep(Scene& scene, const VehicleController& vc, float dt) {
  std::vector<VehicleWheel*> live = liveWheels(scene, vc);
  Rigidbody* rb = vc.getComponent<Rigidbody>();
  Actor* actor = rb ? scene.actorOf(*rb) : nullptr;
  btRigidBody* body = actor ? actor->rigid() : nullptr;
  if (!body || actor->kinematic) {
    for (VehicleWheel* w : live) scene.wheelSim(*w).contact.onGround = false;
    if (!rb && !reportedNoBody) {
      reportedNoBody = true;
      Debug::logError(vc, "needs a Rigidbody on the same object; the vehicle cannot move");
    }
    return;
  }
  const btTransform& tf = body->getWorldTransform();
  Chassis c{body, tf.getBasis(), {}, {}, tf.getOrigin(), toBt(scene.gravity()), 1.0f / body->getInvMass(), 0,
            wheelbase(live)};
  c.up = c.basis.getColumn(1);
  c.fwd = c.basis.getColumn(2);
  c.speed = body->getLinearVelocity().dot(c.fwd);

  const std::vector<Contact> contacts = suspension(scene, vc, c, live);
  const Pedals p = pedals(vc, c.speed, c.wheelbase);
  tyres(scene, vc, c, p, contacts, live, dt);
  keepUpright(vc, c, contacts.empty());
}

void VehicleState::afterStep(Scene& scene, const VehicleController& vc, float) {
  Rigidbody* rb = vc.getComponent<Rigidbody>();
  if (!rb) return;
  const Quat rot = rb->transform().rotation();
  const Vec3 up = rot * Vec3(0, 1, 0);
  const float rest = std::max(0.01f, vc.suspensionRestLength());
  for (auto& r : wheels) {
    VehicleWheel* w = r.get();
    if (!w || !w->isActiveAndEnabled()) continue;
    Transform* visual = w->visual();
    if (!visual || visual == &w->transform()) continue;
    const WheelSim& sim = scene.wheelSim(*w);
    const Vec3 centre = w->transform().position() + up * (rest - sim.suspensionLength);
    visual->setPositionAndRotation(centre, rot * math::angleAxis(sim.contact.steerAngle, Vec3(0, 1, 0)) *
                                               math::angleAxis(sim.contact.spin, Vec3(1, 0, 0)));
  }
}

}  // namespace rl::physics_detail
