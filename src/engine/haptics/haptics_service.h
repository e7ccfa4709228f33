// The world's vibrations: each pulse the game asks for is recorded (for
// tests) and handed to the output a window or page backend installs; headless
// there is none and nothing is felt.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/world.h"
#include "platform/haptics.h"

namespace rl {

struct HapticPulse {
  uint64_t frame = 0;
  float strength = 0;
  float seconds = 0;
};

class HapticsOutput {
 public:
  virtual ~HapticsOutput() = default;
  virtual void pulse(float strength, float seconds) = 0;
};

class HapticsService final : public Service {
 public:
  static constexpr size_t kKeptPulses = 1000;
  explicit HapticsService(World& world) : m_world(world) {}
  void pulse(float strength, float seconds);
  void setOutput(std::unique_ptr<HapticsOutput> out) { m_output = std::move(out); }
  // The newest pulses, at most kKeptPulses.
  const std::vector<HapticPulse>& pulses() const { return m_pulses; }

 private:
  World& m_world;
  std::unique_ptr<HapticsOutput> m_output;
  std::vector<HapticPulse> m_pulses;
};

}  // namespace rl
