/*
 * Limits each vibration pulse to the range 0 to 1, records it and passes it to the output if one
 * is set.
 */
#include "engine/haptics/haptics_service.h"

#include <algorithm>
#include <cmath>

namespace rl {

void HapticsService::pulse(float strength, float seconds) {
  // NaN would pass through clamp unchanged, so non-finite values become 0 and the pulse is
  // dropped.
  strength = std::clamp(std::isfinite(strength) ? strength : 0.0f, 0.0f, 1.0f);
  seconds = std::clamp(std::isfinite(seconds) ? seconds : 0.0f, 0.0f, 1.0f);
  if (strength <= 0 || seconds <= 0) return;
  // At 1000 pulses the oldest 500 go at once, so the costly shift is rare.
  if (m_pulses.size() >= kKeptPulses) m_pulses.erase(m_pulses.begin(), m_pulses.begin() + kKeptPulses / 2);
  m_pulses.push_back({m_world.time().frameCount, strength, seconds});
  if (m_output) m_output->pulse(strength, seconds);
}

void Haptics::pulse(float strength, float seconds) {
  World* w = World::currentOrNull();
  if (HapticsService* h = w ? w->service<HapticsService>() : nullptr) h->pulse(strength, seconds);
}

}  // namespace rl
