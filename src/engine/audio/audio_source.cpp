/*
 * Decides when a source may start or stop, and leaves records and the passing of time to the audio
 * service. The service sets m_playing in started() and clears it when the clip runs out; stop()
 * clears it otherwise.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_service.h"

namespace rl {

void AudioSource::setVolume(float v) { m_volume = std::clamp(v, 0.0f, 1.0f); }

void AudioSource::play() {
  if (!m_clip) return;
  if (!isActiveAndEnabled()) {
    gameObject().world().log().write("[warning] audio source on '" + gameObject().path() +
                                     "' is disabled or hidden; play ignored");
    return;
  }
  if (auto* a = gameObject().world().service<AudioService>()) a->started(*this);
}

void AudioSource::stop() {
  // A source that has already run out is not playing, so stopping or hiding it then adds no Stop
  // record.
  if (!m_playing) return;
  if (auto* a = gameObject().world().service<AudioService>()) a->stopped(*this);
  m_playing = false;
}

void AudioSource::playClipAtPoint(const AudioClip& clip, Vec3 position, float volume) {
  World* w = World::currentOrNull();
  if (AudioService* a = w ? w->service<AudioService>() : nullptr) a->playOneShot(clip, position, volume);
}

void AudioSource::onEnable() {
  // Runs on each enabling, not just the first: since onDisable() stops the sound, an object shown
  // again plays its clip from the beginning.
  if (m_playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::reflect(ClassBuilder<AudioSource>& c) {
  c.field("clip", &AudioSource::m_clip)
      .field("volume", &AudioSource::m_volume)
      .field("loop", &AudioSource::m_loop)
      .field("playOnAwake", &AudioSource::m_playOnAwake)
      .field("mute", &AudioSource::m_mute)
      .op("Play", &AudioSource::play)
      .op("Stop", &AudioSource::stop);
}

}  // namespace rl
