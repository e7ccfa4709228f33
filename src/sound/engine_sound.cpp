#include "sound/engine_sound.h"

#include <algorithm>
#include <cmath>

using namespace rl;

namespace {
constexpr float kUpshiftAt = 0.97f;    // of a gear's top speed
constexpr float kDownshiftAt = 0.8f;   // of the gear below's top speed
constexpr float kFollowSeconds = 0.09f;  // how fast the rate follows: quick, so a change up is a drop
}  // namespace

float EngineSound::gearTop(int gear) const {
  const int gears = std::max(1, mi_gears);
  const float top = m_car ? std::max(1.0f, m_car->topSpeed()) : 30.0f;
  // Low gears are short, the top ones long, as in a road gearbox.
  return top * std::pow(static_cast<float>(gear + 1) / static_cast<float>(gears), 0.75f);
}

float EngineSound::targetRpm(float speed, float load, bool grounded, int& gear) const {
  const int gears = std::max(1, mi_gears);
  gear = std::clamp(gear, 0, gears - 1);
  speed = std::fabs(speed);
  while (gear < gears - 1 && speed > gearTop(gear) * kUpshiftAt) ++gear;
  while (gear > 0 && speed < gearTop(gear - 1) * kDownshiftAt) --gear;
  const float span = mf_redlineRpm - mf_idleRpm;
  float rpm = mf_idleRpm + span * std::clamp(speed / gearTop(gear), 0.0f, 1.0f);
  // Wheels in the air spin up with the throttle; on the ground a held or stuck vehicle only revs a little.
  const float freeRev = mf_idleRpm + span * load * (grounded ? 0.3f : 0.85f);
  return std::max(rpm, freeRev);
}

float EngineSound::highShare(float rpm) const {
  if (!mscript_high || mf_highClipRpm <= mf_clipRpm) return 0;
  // Each clip plays nearest its own rate: the blend runs across the span between them.
  const float t = std::clamp((rpm - mf_clipRpm) / (mf_highClipRpm - mf_clipRpm), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

void EngineSound::start() {
  m_car = getComponent<VehicleController>();
  if (!m_car) Debug::logError(*this, "no VehicleController on the object");
  if (!mscript_source) Debug::logError(*this, "mscript_source is not set");
  mf_rpm = mf_idleRpm;
  mi_gear = 0;
}

void EngineSound::update() {
  if (!m_car || !mscript_source) return;
  // While the game is paused the engine settles to its idle, in real time.
  const bool paused = Time::timeScale() <= 0;
  const float speed = paused ? 0.0f : m_car->currentSpeed();
  const float throttle = paused ? 0.0f : m_car->throttleInput();
  // Pressing against the way the vehicle rolls is braking, not load on the engine.
  const bool braking = std::fabs(speed) > 0.5f && throttle * speed < 0;
  const float load = braking ? 0.0f : std::clamp(std::fabs(throttle), 0.0f, 1.0f);
  const float target = targetRpm(speed, load, m_car->anyWheelOnGround(), mi_gear);
  const float dt = paused ? Time::unscaledDeltaTime() : Time::deltaTime();
  if (dt > 0) mf_rpm += (target - mf_rpm) * (1.0f - std::exp(-dt / kFollowSeconds));
  const float rev = std::clamp((mf_rpm - mf_idleRpm) / std::max(1.0f, mf_redlineRpm - mf_idleRpm), 0.0f, 1.0f);
  const float volume = mf_idleVolume + (mf_fullVolume - mf_idleVolume) * (0.55f * load + 0.45f * rev);
  const float high = highShare(mf_rpm);
  // Equal power across the blend, so the engine is as loud in the middle of it as at either end.
  mscript_source->setPitch(mf_rpm / std::max(1.0f, mf_clipRpm));
  mscript_source->setVolume(volume * std::sqrt(1 - high));
  if (mscript_high) {
    mscript_high->setPitch(mf_rpm / std::max(1.0f, mf_highClipRpm));
    mscript_high->setVolume(volume * std::sqrt(high));
  }
}

void EngineSound::reflect(ClassBuilder<EngineSound>& c) {
  c.field("mscript_source", &EngineSound::mscript_source)
      .field("mscript_high", &EngineSound::mscript_high)
      .field("mf_clipRpm", &EngineSound::mf_clipRpm)
      .field("mf_highClipRpm", &EngineSound::mf_highClipRpm)
      .field("mf_idleRpm", &EngineSound::mf_idleRpm)
      .field("mf_redlineRpm", &EngineSound::mf_redlineRpm)
      .field("mi_gears", &EngineSound::mi_gears)
      .field("mf_idleVolume", &EngineSound::mf_idleVolume)
      .field("mf_fullVolume", &EngineSound::mf_fullVolume)
      .field("mf_rpm", &EngineSound::mf_rpm)
      .field("mi_gear", &EngineSound::mi_gear);
}
