/*
 * Turns the vehicle's motion into the loudness and pitch of two looping sources. Each update
 * splits the body's velocity into sideways and forward speed, derives a slide amount from them,
 * eases it into the squeal, and drives the gravel from forward speed and a ground check that is
 * refreshed only a few times a second.
 */
#include "sound/tyre_sound.h"

#include <algorithm>
#include <cmath>

using namespace rl;

namespace {
constexpr float kProbeEvery = 0.25f;    // seconds between looks at the ground
constexpr float kHandBrakeFrom = 3.0f;  // m/s: slower than this a pulled hand brake just holds
constexpr float kSkidAttack = 0.04f, kSkidRelease = 0.18f;  // seconds

float along(Vec3 v, Vec3 axis) { return v.x * axis.x + v.y * axis.y + v.z * axis.z; }

// Exponential approach: after `seconds` about 63% of the gap is closed, whatever the frame rate. A
// dt of 0 leaves the value as it is.
float ease(float now, float target, float seconds, float dt) {
  return dt > 0 ? now + (target - now) * (1.0f - std::exp(-dt / seconds)) : now;
}
}  // namespace

float TyreSound::slideOf(float sideways, float forward, bool grounded, bool handBrake) const {
  if (!grounded) return 0;
  // With the default limits, 4.75 m/s sideways gives (4.75 - 2.5) / 4.5 = 0.5. The 0.1 floor
  // prevents a division by zero when both limits are equal.
  float slide = std::clamp((std::fabs(sideways) - mf_slideFrom) / std::max(0.1f, mf_slideFull - mf_slideFrom), 0.0f, 1.0f);
  // Locked rear wheels scrub at any real speed, sideways or not.
  const float speed = std::hypot(sideways, forward);
  // The 0.4 floor makes the squeal start audibly: 4 m/s gives 0.08, raised to 0.4; 9 m/s gives
  // 0.5; 15 m/s and above give 1.
  if (handBrake && speed > kHandBrakeFrom) slide = std::max(slide, std::clamp((speed - kHandBrakeFrom) / 12.0f, 0.4f, 1.0f));
  return slide;
}

void TyreSound::start() {
  m_car = getComponent<VehicleController>();
  m_body = getComponent<Rigidbody>();
  if (!m_car || !m_body) Debug::logError(*this, "needs a VehicleController and a Rigidbody on the object");
  m_nextProbe = 0;
}

// The first grounded wheel whose ray hits something decides for the whole vehicle. The ray starts
// 0.3 above the contact point, so it does not begin inside the surface, and reaches 0.5 below it.
bool TyreSound::groundIsDirt() const {
  for (VehicleWheel* w : m_car->wheels()) {
    if (!w->onGround()) continue;
    RaycastHit hit;
    if (!Physics::raycast(w->contactPoint() + Vec3(0, 0.3f, 0), Vec3(0, -1, 0), 0.8f, &hit)) continue;
    Collider* ground = hit.collider.get();
    return ground && ground->gameObject().getComponent<TerrainCollider>() != nullptr;
  }
  return false;
}

void TyreSound::update() {
  if (!m_car || !m_body) return;
  // A paused game's tyres fall quiet, in real time.
  const bool paused = Time::timeScale() <= 0;
  // Scaled time stands still in a pause, so the fade needs real time to run on.
  const float dt = paused ? Time::unscaledDeltaTime() : Time::deltaTime();
  const Vec3 v = paused ? Vec3(0, 0, 0) : m_body->velocity();
  const float sideways = along(v, transform().right()), forward = along(v, transform().forward());
  const bool grounded = m_car->anyWheelOnGround();
  mf_slide = slideOf(sideways, forward, grounded, m_car->handBrake());
  m_skidLevel = ease(m_skidLevel, mf_slide, mf_slide > m_skidLevel ? kSkidAttack : kSkidRelease, dt);
  if (mscript_skid) {
    mscript_skid->setVolume(m_skidLevel * mf_skidVolume);
    mscript_skid->setPitch(0.9f + 0.25f * m_skidLevel);
  }
  m_nextProbe -= dt;
  if (m_nextProbe <= 0) {
    m_nextProbe = kProbeEvery;
    mb_onDirt = grounded && groundIsDirt();
  }
  if (mscript_gravel) {
    const float pace = std::clamp(std::fabs(forward) / std::max(1.0f, mf_gravelFullSpeed), 0.0f, 1.0f);
    // mb_onDirt can be up to a probe interval old, so grounded is tested again to silence the
    // gravel as soon as the vehicle takes off.
    mscript_gravel->setVolume(mb_onDirt && grounded ? mf_gravelVolume * std::pow(pace, 0.7f) : 0.0f);
    mscript_gravel->setPitch(0.8f + 0.5f * pace);
  }
}

void TyreSound::reflect(ClassBuilder<TyreSound>& c) {
  c.field("mscript_skid", &TyreSound::mscript_skid)
      .field("mscript_gravel", &TyreSound::mscript_gravel)
      .field("mf_slideFrom", &TyreSound::mf_slideFrom)
      .field("mf_slideFull", &TyreSound::mf_slideFull)
      .field("mf_skidVolume", &TyreSound::mf_skidVolume)
      .field("mf_gravelVolume", &TyreSound::mf_gravelVolume)
      .field("mf_gravelFullSpeed", &TyreSound::mf_gravelFullSpeed)
      .field("mf_slide", &TyreSound::mf_slide)
      .field("mb_onDirt", &TyreSound::mb_onDirt);
}
