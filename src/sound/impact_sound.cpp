#include "sound/impact_sound.h"

#include <algorithm>
#include <cmath>

#include "sound/felt_pulse.h"

using namespace rl;

namespace {
constexpr float kJumpAir = 0.3f;   // seconds in the air that make a landing
constexpr float kQuiet = 0.15f;    // seconds after a blow in which the next is its echo
}  // namespace

float ImpactSound::volumeFor(float speed) const {
  if (!(speed >= mf_softHit)) return 0;
  const float t = std::clamp((speed - mf_softHit) / std::max(0.1f, mf_hardHit - mf_softHit), 0.0f, 1.0f);
  return mf_volume * (0.2f + 0.8f * t);
}

void ImpactSound::Knock(float speed) {
  const float volume = volumeFor(speed);
  if (volume <= 0 || m_quietFor > 0) return;
  m_quietFor = kQuiet;
  AudioSource::playClipAtPoint(mclip_impact, transform().position(), volume);
  if (speed >= mf_hardHit) feelPulse(Felt::HardHit);
}

void ImpactSound::start() {
  m_car = getComponent<VehicleController>();
  m_body = getComponent<Rigidbody>();
  if (!m_car || !m_body) Debug::logError(*this, "needs a VehicleController and a Rigidbody on the object");
  if (!mclip_impact) Debug::logError(*this, "mclip_impact is not set");
}

void ImpactSound::fixedUpdate() {
  m_quietFor = std::max(0.0f, m_quietFor - Time::fixedDeltaTime());
  if (!m_car || !m_body) return;
  m_before = m_body->velocity();
  if (!m_car->anyWheelOnGround()) {
    mf_airTime += Time::fixedDeltaTime();
    m_fall = std::max(m_fall, -m_body->velocity().y);
    return;
  }
  // Falling a little over twice the least landing speed lands as hard as a hard hit.
  if (mf_airTime >= kJumpAir && m_fall >= mf_landing) Knock(m_fall * mf_hardHit / std::max(0.1f, mf_landing * 2.2f));
  mf_airTime = 0;
  m_fall = 0;
}

void ImpactSound::onCollisionEnter(Collision& collision) {
  // Contacts arrive after the step that resolved them, when the vehicle has
  // already bounced: how hard it was hit is how much its own velocity changed
  // across the contact's normal in that step (or how fast the two still
  // close, if that is more). Scraping along a wall changes little of it.
  const Vec3 now = m_body ? m_body->velocity() : m_before;
  const Vec3 change = now - m_before, v = collision.relativeVelocity;
  auto size = [](Vec3 a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); };
  auto along = [](Vec3 a, Vec3 b) { return std::fabs(a.x * b.x + a.y * b.y + a.z * b.z); };
  if (collision.contacts.empty()) {
    Knock(std::max(size(change), size(v)));
    return;
  }
  const Vec3 n = collision.contacts[0].normal;
  Knock(std::max(along(change, n), along(v, n)));
}

void ImpactSound::reflect(ClassBuilder<ImpactSound>& c) {
  c.field("mclip_impact", &ImpactSound::mclip_impact)
      .field("mf_softHit", &ImpactSound::mf_softHit)
      .field("mf_hardHit", &ImpactSound::mf_hardHit)
      .field("mf_landing", &ImpactSound::mf_landing)
      .field("mf_volume", &ImpactSound::mf_volume)
      .field("mf_airTime", &ImpactSound::mf_airTime)
      .op("Knock", &ImpactSound::Knock);
}
