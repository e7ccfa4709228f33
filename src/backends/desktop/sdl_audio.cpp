#include "backends/desktop/sdl_audio.h"
#include "engine/asset_name.h"
#include "engine/file_text.h"

#include <algorithm>
#include <filesystem>

#include <SDL.h>

#include "engine/audio/audio_service.h"

namespace rl {

SdlAudio::SdlAudio(World& world, std::vector<std::string> folders) : m_world(world), m_folders(std::move(folders)) {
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
  m_rate = have.freq;
  m_channels = have.channels;
  SDL_PauseAudioDevice(m_device, 0);
}

SdlAudio::~SdlAudio() {
  if (!m_device) return;
  SDL_CloseAudioDevice(m_device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

size_t SdlAudio::voices() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_voices.size();
}

SdlAudio::Samples SdlAudio::clip(const std::string& name) {
  if (auto it = m_clips.find(name); it != m_clips.end()) return it->second;
  Samples out;
  if (isSafeAssetPath(name)) {
    for (const std::string& folder : m_folders) {
      const std::string path = (std::filesystem::path(folder) / (name + ".wav")).string();
      SDL_AudioSpec spec{};
      Uint8* buf = nullptr;
      Uint32 len = 0;
      const FileRead file = readFileWithin(folder, name + ".wav", file_caps::kSound);
      if (!file.bytes) {
        if (!file.missing) m_world.log().write("[audio] " + refusedFileText(path, file));
        continue;
      }
      SDL_RWops* bytes = SDL_RWFromConstMem(file.bytes->data(), static_cast<int>(file.bytes->size()));
      if (!bytes || !SDL_LoadWAV_RW(bytes, 1, &spec, &buf, &len)) continue;
      // Convert once at load to the device's own format.
      SDL_AudioCVT cvt;
      if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS,
                            static_cast<Uint8>(m_channels), m_rate) >= 0) {
        std::vector<Uint8> work(static_cast<size_t>(len) * std::max(1, cvt.len_mult));
        std::copy(buf, buf + len, work.begin());
        cvt.buf = work.data();
        cvt.len = static_cast<int>(len);
        if (SDL_ConvertAudio(&cvt) == 0) {
          const float* f = reinterpret_cast<const float*>(work.data());
          out = std::make_shared<std::vector<float>>(f, f + cvt.len_cvt / sizeof(float));
        }
      }
      SDL_FreeWAV(buf);
      if (out) break;
    }
  }
  if (!out) m_world.log().write("[audio] sound '" + name + "' has no readable .wav file; it stays silent");
  m_clips.emplace(name, out);
  return out;
}

void SdlAudio::endFrame() {
  auto* audio = m_world.service<AudioService>();
  if (!audio) return;
  if (!m_device) {
    audio->clearRecords();  // nothing to play; keep the record list from growing
    return;
  }
  std::vector<Voice> started;
  std::vector<std::string> stopped;
  for (const AudioRecord& r : audio->records()) {
    const std::string key = r.objectPath + "\n" + r.clip;
    switch (r.kind) {
      case AudioRecord::Kind::Play:
        stopped.push_back(key);  // a restart begins the clip again
        if (Samples s = clip(r.clip)) started.push_back({key, s, 0, r.volume, r.loop});
        break;
      case AudioRecord::Kind::Stop:
        stopped.push_back(key);
        std::erase_if(started, [&](const Voice& v) { return v.key == key; });
        break;
      case AudioRecord::Kind::OneShot:
        if (Samples s = clip(r.clip)) started.push_back({"", s, 0, r.volume, false});
        break;
      case AudioRecord::Kind::Volume: break;
    }
  }
  audio->clearRecords();
  std::lock_guard<std::mutex> lock(m_mutex);
  m_master = audio->listenerVolume();
  for (const std::string& k : stopped) std::erase_if(m_voices, [&](const Voice& v) { return v.key == k; });
  for (Voice& v : started) m_voices.push_back(std::move(v));
}

void SdlAudio::callback(void* self, uint8_t* stream, int bytes) {
  static_cast<SdlAudio*>(self)->mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

void SdlAudio::mix(float* out, int count) {
  std::fill(out, out + count, 0.0f);
  std::lock_guard<std::mutex> lock(m_mutex);
  for (Voice& v : m_voices) {
    const std::vector<float>& s = *v.samples;
    if (s.empty()) {
      v.at = 0;
      continue;
    }
    const float gain = v.volume * m_master;
    for (int i = 0; i < count; ++i) {
      if (v.at >= s.size()) {
        if (!v.loop) break;
        v.at = 0;
      }
      out[i] += s[v.at++] * gain;
    }
  }
  std::erase_if(m_voices, [](const Voice& v) { return v.samples->empty() || (!v.loop && v.at >= v.samples->size()); });
  for (int i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace rl
