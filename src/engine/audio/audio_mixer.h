// Mixes the playing sounds into samples: one voice per playing source or
// one-shot, each at its own volume and speed (both glide to a new value in a
// few milliseconds, so an engine's pitch moves without steps), under the
// listener's master volume and a peak limiter that keeps the sum below full
// scale. The desktop's sound device and the headless rendered mix play
// through it; the backend keeps it from being used by two threads at once.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/audio/clip_bank.h"

namespace rl {

struct MixCommand {
  enum class Kind { Start, Stop, Change };
  Kind kind = Kind::Start;
  std::string key;  // the source (object path and clip); empty for a one-shot
  ClipData clip;    // Start
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  float from = 0;  // Start: seconds into the clip
};

// What the records from `from` on ask of a mixer, with each clip's samples
// fetched from the bank (which may make them: call on the game's thread).
std::vector<MixCommand> mixCommands(const std::vector<AudioRecord>& records, size_t from, ClipBank& bank);

class AudioMixer {
 public:
  static constexpr float kCeiling = 0.89f;  // the limiter's ceiling: about -1 dB below full scale

  AudioMixer(int rate, int channels);
  void apply(const MixCommand& c);
  // Glides to the new volume; before anything is heard it takes effect at once.
  void setMaster(float volume) {
    m_masterTarget = volume;
    if (!m_heard) m_master = volume;
  }
  // `frames` frames of interleaved samples.
  void render(float* out, size_t frames);

  size_t voices() const { return m_voices.size(); }
  // The loudest sample of the sum before the limiter, and how many samples it had to hold down.
  float peakBeforeLimiter() const { return m_peak; }
  size_t limitedSamples() const { return m_limited; }
  int rate() const { return m_rate; }
  int channels() const { return m_channels; }

 private:
  struct Voice {
    std::string key;
    ClipData clip;
    double at = 0;  // position in the clip's samples
    float gain = 0, gainTarget = 0;
    float pitch = 1, pitchTarget = 1;
    bool loop = false;
    bool stopping = false;  // fading out before it goes
    bool fresh = true;      // not heard yet: a change takes effect at once
  };

  int m_rate, m_channels;
  float m_glide;  // the fraction of the way to a new volume or speed covered each sample
  float m_release;
  std::vector<Voice> m_voices;
  std::vector<float> m_sum;
  float m_master = 1, m_masterTarget = 1;
  bool m_heard = false;
  float m_limit = 1;  // the limiter's gain
  float m_peak = 0;
  size_t m_limited = 0;
};

}  // namespace rl
