// Plays the world's sounds through the SDL audio device: at the end of each
// frame it hands what the audio service recorded (sources started, stopped
// and changed, one-shots) to the engine's mixer, which the device's thread
// renders at the listener's master volume. Without a device the game runs
// silent, said once in the log.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/audio/audio_mixer.h"
#include "engine/world.h"

namespace rl {

class SdlAudio final : public Service {
 public:
  explicit SdlAudio(World& world);
  ~SdlAudio() override;

  bool hasDevice() const { return m_device != 0; }
  void endFrame() override;
  // Voices playing now (for tests).
  size_t voices() const;

 private:
  static void callback(void* self, uint8_t* stream, int bytes);

  World& m_world;
  uint32_t m_device = 0;
  mutable std::mutex m_mutex;  // guards the mixer against the device thread
  std::unique_ptr<AudioMixer> m_mixer;
};

}  // namespace rl
