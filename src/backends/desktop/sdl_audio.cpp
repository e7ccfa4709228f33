/*
 * Joins two threads at one mixer: endFrame turns the recorded changes into mix commands and
 * applies them, while the device's thread enters through callback to render samples. Both hold
 * m_mutex around the mixer. A device id of zero marks the silent mode, in which no mixer exists
 * and the records are just dropped.
 */
#include "backends/desktop/sdl_audio.h"

#include <algorithm>

#include <SDL.h>

#include "engine/audio/audio_service.h"

namespace rl {

SdlAudio::SdlAudio(World& world) : m_world(world) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    m_world.log().write(std::string("[audio] no sound device (") + SDL_GetError() + "); running silent");
    return;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudio::callback;
  want.userdata = this;
  m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (m_device == 0) {
    m_world.log().write(std::string("[audio] no sound device (") + SDL_GetError() + "); running silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // Built from the rate obtained, which may differ from the one asked for. It must exist before
  // the device is unpaused, as callback uses it unchecked.
  m_mixer = std::make_unique<AudioMixer>(have.freq, have.channels);
  SDL_PauseAudioDevice(m_device, 0);
}

SdlAudio::~SdlAudio() {
  if (!m_device) return;
  // Closing ends the callbacks before the mixer and the mutex are destroyed.
  SDL_CloseAudioDevice(m_device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

size_t SdlAudio::voices() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_mixer ? m_mixer->voices() : 0;
}

void SdlAudio::endFrame() {
  auto* audio = m_world.service<AudioService>();
  if (!audio) return;
  if (!m_device) {
    audio->clearRecords();  // nothing to play; keep the record list from growing
    return;
  }
  // Clips are made or read here, on the game's thread, before the device sees them;
  // one more each frame until all are ready.
  audio->clips().prepareNext();
  // Built before locking, so the device's thread does not wait for this work.
  const std::vector<MixCommand> commands = mixCommands(audio->records(), 0, audio->clips());
  audio->clearRecords();
  std::lock_guard<std::mutex> lock(m_mutex);
  for (const MixCommand& c : commands) m_mixer->apply(c);
  m_mixer->setMaster(audio->listenerVolume());
}

void SdlAudio::callback(void* self, uint8_t* stream, int bytes) {
  auto* me = static_cast<SdlAudio*>(self);
  auto* out = reinterpret_cast<float*>(stream);
  std::lock_guard<std::mutex> lock(me->m_mutex);
  // Bytes cover all channels: 8192 bytes are 2048 floats, or 1024 stereo frames.
  const size_t frames = static_cast<size_t>(bytes) / sizeof(float) / static_cast<size_t>(me->m_mixer->channels());
  me->m_mixer->render(out, frames);
}

}  // namespace rl
