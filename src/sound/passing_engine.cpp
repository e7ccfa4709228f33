#include "sound/passing_engine.h"

#include <algorithm>
#include <cmath>

#include "platform/render.h"

using namespace rl;

namespace {
float distance(Vec3 a, Vec3 b) {
  const Vec3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}
}  // namespace

float PassingEngine::volumeAt(float metres) const {
  const float t = std::clamp((metres - mf_near) / std::max(0.1f, mf_far - mf_near), 0.0f, 1.0f);
  // Falls off quickly at first, as a sound does with distance, and reaches silence at the far edge.
  return mf_volume * (1 - t) * (1 - t);
}

void PassingEngine::start() {
  if (!mscript_source) Debug::logError(*this, "mscript_source is not set");
  m_last = transform().position();
  update();
}

void PassingEngine::update() {
  if (!mscript_source) return;
  const Vec3 here = transform().position();
  const float dt = Time::deltaTime();
  // Moved by its path (no physics), so its speed is what it covered this frame; a paused game keeps the last.
  if (dt > 0) mf_speed += (distance(here, m_last) / dt - mf_speed) * std::min(1.0f, dt * 4);
  m_last = here;
  const Camera* ear = Camera::main();
  mscript_source->setVolume(ear ? volumeAt(distance(here, ear->transform().position())) : 0.0f);
  mscript_source->setPitch(mf_idlePitch + mf_pitchPerMps * mf_speed);
}

void PassingEngine::reflect(ClassBuilder<PassingEngine>& c) {
  c.field("mscript_source", &PassingEngine::mscript_source)
      .field("mf_volume", &PassingEngine::mf_volume)
      .field("mf_near", &PassingEngine::mf_near)
      .field("mf_far", &PassingEngine::mf_far)
      .field("mf_idlePitch", &PassingEngine::mf_idlePitch)
      .field("mf_pitchPerMps", &PassingEngine::mf_pitchPerMps)
      .field("mf_speed", &PassingEngine::mf_speed);
}
