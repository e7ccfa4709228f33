// Synthesizes the game's sounds by kind: short melodies, tones, noises and
// hums, as 16-bit mono samples. The same kind and length give the same
// samples on every run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace artgen {

class SoundSynth {
 public:
  static constexpr int kSampleRate = 22050;

  // The kinds understood, for messages.
  static const std::vector<std::string>& kinds();
  // Samples of a sound of that kind and length; nothing for an unknown kind.
  static std::optional<std::vector<int16_t>> make(const std::string& kind, double seconds);
};

// Writes 16-bit mono PCM as a WAV file; false when the file cannot be written.
bool writeWav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate);

}  // namespace artgen
