// The world's sound rendered to memory instead of a device, frame by frame
// in step with the game's unscaled time: what a player would hear, for
// tests and for a headless run's recording (--audio). The same input gives
// the same samples.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/world.h"

namespace rl {

class RenderedMix final : public Service {
 public:
  static constexpr int kRate = 22050;
  // At most this much is kept; what comes after is left out, said once in the log.
  static constexpr double kLongestSeconds = 3600;

  explicit RenderedMix(World& world, int rate = kRate);
  void endFrame() override;

  // Mono samples from the first frame on.
  const std::vector<float>& samples() const { return m_samples; }
  int rate() const { return m_mixer.rate(); }
  const AudioMixer& mixer() const { return m_mixer; }
  // The samples of the frames from `fromSeconds` to `toSeconds` of the recording.
  std::vector<float> between(double fromSeconds, double toSeconds) const;
  bool writeWav(const std::string& path) const;

 private:
  World& m_world;
  AudioMixer m_mixer;
  uint64_t m_consumed = 0;  // records handed to the mixer, counted from the first ever
  double m_owed = 0;       // fraction of a sample carried to the next frame
  bool m_full = false;
  std::vector<float> m_samples;
};

}  // namespace rl
