/*
 * Turns recorded audio events into calls across a C interface, with keys and clip names passed as
 * C strings. The constructor opens the device once; endFrame then walks the records in order and
 * goes through load, which hands over a clip's samples before a voice names it. Two name sets keep
 * each outcome, so a clip is looked up once whether that succeeded or failed.
 */
#include "backends/web/web_audio.h"

#include "engine/audio/audio_service.h"

extern "C" {
int rl_web_audio_open();
void rl_web_audio_load(const char* name, const float* samples, int count, int rate);
void rl_web_audio_play(const char* key, const char* name, float volume, float rate, int loop, float from);
void rl_web_audio_set(const char* key, float volume, float rate);
void rl_web_audio_stop(const char* key);
void rl_web_audio_one_shot(const char* name, float volume);
void rl_web_audio_master(float volume);
}

namespace rl {

WebAudio::WebAudio(World& world) : m_world(world) {
  m_open = rl_web_audio_open() != 0;
  if (!m_open) {
    m_world.log().write("[audio] this browser offers no Web Audio; running silent");
    return;
  }
}

bool WebAudio::load(const std::string& name) {
  if (m_loaded.count(name)) return true;
  if (m_missing.count(name)) return false;
  auto* audio = m_world.service<AudioService>();
  const ClipData clip = audio ? audio->clips().samples(name) : nullptr;
  if (!clip || clip->samples.empty()) {
    // A miss is final: the name stays silent for the life of this object, even if samples turn up
    // later.
    m_missing.insert(name);
    return false;
  }
  rl_web_audio_load(name.c_str(), clip->samples.data(), static_cast<int>(clip->samples.size()), clip->rate);
  m_loaded.insert(name);
  return true;
}

void WebAudio::endFrame() {
  auto* audio = m_world.service<AudioService>();
  if (!audio) return;
  if (!m_open) {
    audio->clearRecords();  // nothing to play; keep the record list from growing
    return;
  }
  // One more sound made and handed over each frame until all are ready.
  if (auto next = audio->clips().prepareNext()) load(*next);
  for (const AudioRecord& r : audio->records()) {
    // Stop and Change rebuild this key to reach the voice that Play started; with the clip in it,
    // one object can hold voices for several clips.
    const std::string key = r.objectPath + "\n" + r.clip;
    switch (r.kind) {
      case AudioRecord::Kind::Play:
        if (load(r.clip)) rl_web_audio_play(key.c_str(), r.clip.c_str(), r.volume, r.pitch, r.loop ? 1 : 0, r.from);
        else rl_web_audio_stop(key.c_str());
        break;
      case AudioRecord::Kind::Stop: rl_web_audio_stop(key.c_str()); break;
      case AudioRecord::Kind::Change: rl_web_audio_set(key.c_str(), r.volume, r.pitch); break;
      case AudioRecord::Kind::OneShot:
        if (load(r.clip)) rl_web_audio_one_shot(r.clip.c_str(), r.volume);
        break;
      case AudioRecord::Kind::Volume: break;
    }
  }
  audio->clearRecords();
  // m_master starts at -1, so an ordinary volume differs on the first pass and is sent; after that
  // only changes are.
  if (audio->listenerVolume() != m_master) {
    m_master = audio->listenerVolume();
    rl_web_audio_master(m_master);
  }
}

}  // namespace rl
