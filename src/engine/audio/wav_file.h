// Wave files: the layout of a RIFF/WAVE file's sound (read from its chunks
// with a bounded walk, so a damaged file cannot loop long), its PCM samples
// as mono floats, and writing mono 16-bit PCM. Used by the audio service
// (lengths, a designer's own sounds, the recorded mix) and the art tool.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rl {

struct WavLayout {
  int format = 0;  // 1: integer PCM, 3: float
  int channels = 0;
  int rate = 0;
  int bits = 0;
  uint32_t byteRate = 0;
  size_t dataAt = 0;  // offset of the samples in the file
  size_t dataSize = 0;
  float seconds() const { return byteRate ? static_cast<float>(static_cast<double>(dataSize) / byteRate) : 0.0f; }
};

// The layout, or nothing when the bytes are not a wave file with a format and a data chunk.
std::optional<WavLayout> readWavLayout(const std::string& bytes);

struct WavSound {
  std::vector<float> samples;  // mono, -1..1
  int rate = 0;
};

// 8-, 16- or 32-bit integer PCM or 32-bit float, one or two channels (mixed
// to one); nothing for any other kind.
std::optional<WavSound> decodeWav(const std::string& bytes);

// Mono samples (-1..1) as a 16-bit PCM file; false when it cannot be written.
bool writeWav(const std::string& path, const std::vector<float>& samples, int rate);

}  // namespace rl
