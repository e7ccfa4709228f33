// Plays the world's sounds through the SDL audio device: at the end of each
// frame it takes what the audio service recorded (sources started and
// stopped, one-shots) and mixes those clips at the listener's master
// volume. Without a device the game runs silent, said once in the log.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/world.h"

namespace rl {

class SdlAudio final : public Service {
 public:
  // `folders`: where <clip>.wav files are looked for, in order.
  SdlAudio(World& world, std::vector<std::string> folders);
  ~SdlAudio() override;

  bool hasDevice() const { return m_device != 0; }
  void endFrame() override;
  // Voices playing now (for tests).
  size_t voices() const;

 private:
  using Samples = std::shared_ptr<const std::vector<float>>;
  struct Voice {
    std::string key;  // object path and clip of a source; empty for one-shots
    Samples samples;
    size_t at = 0;
    float volume = 1;
    bool loop = false;
  };
  Samples clip(const std::string& name);
  static void callback(void* self, uint8_t* stream, int bytes);
  void mix(float* out, int frames);

  World& m_world;
  std::vector<std::string> m_folders;
  uint32_t m_device = 0;
  int m_rate = 44100, m_channels = 2;
  std::unordered_map<std::string, Samples> m_clips;
  mutable std::mutex m_mutex;  // guards the voices and the volume against the device thread
  std::vector<Voice> m_voices;
  float m_master = 1;
};

}  // namespace rl
