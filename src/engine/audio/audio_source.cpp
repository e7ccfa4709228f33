/*
 * Checks and stores a source's settings and reports its starts, stops and changes to the audio
 * service of its world. The service sets m_playing when a start goes through, and stop clears it
 * here. With no service play has no effect, while stop still clears the flag.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_service.h"

namespace rl {

void AudioSource::setVolume(float v) {
  v = std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f);
  // Compares after clamping, so setting 1.5 on a source already at full volume records nothing.
  if (v == m_volume) return;
  m_volume = v;
  // Sent at volume 0 as well, or the mixer would keep the old volume.
  tellChanged();
}

void AudioSource::setPitch(float p) {
  p = std::clamp(std::isfinite(p) ? p : 1.0f, kLowestPitch, kHighestPitch);
  if (p == m_pitch) return;
  m_pitch = p;
  // A silent source's note is heard by no one: the change that makes it heard again carries
  // the pitch. Hundreds of far traffic engines would otherwise report theirs every frame.
  if (m_volume > 0) tellChanged();
}

void AudioSource::tellChanged() {
  // A source that isn't playing needs no record: started reads its current volume and pitch.
  if (!m_playing) return;
  if (auto* a = World::of(gameObject()).service<AudioService>()) a->changed(*this);
}

void AudioSource::play() { playFrom(0); }

void AudioSource::playFrom(float seconds) {
  if (!m_clip) return;
  if (!isActiveAndEnabled()) {
    World::of(gameObject()).log().write("[warning] audio source on '" + gameObject().path() +
                                     "' is disabled or hidden; play ignored");
    return;
  }
  if (auto* a = World::of(gameObject()).service<AudioService>()) a->started(*this, seconds);
}

void AudioSource::stop() {
  // A second stop, or one after the clip ran out, records nothing.
  if (!m_playing) return;
  if (auto* a = World::of(gameObject()).service<AudioService>()) a->stopped(*this);
  m_playing = false;
}

void AudioSource::playClipAtPoint(const AudioClip& clip, Vec3 position, float volume) {
  // No source stands behind this sound, so it goes to the current world; without one, nothing
  // plays.
  World* w = World::currentOrNull();
  if (AudioService* a = w ? w->service<AudioService>() : nullptr) a->playOneShot(clip, position, volume);
}

void AudioSource::onEnable() {
  if (m_playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::reflect(ClassBuilder<AudioSource>& c) {
  c.field("clip", &AudioSource::m_clip)
      .field("volume", &AudioSource::m_volume)
      .field("loop", &AudioSource::m_loop)
      .field("playOnAwake", &AudioSource::m_playOnAwake)
      .field("mute", &AudioSource::m_mute)
      .field("pitch", &AudioSource::m_pitch)
      .op("Play", &AudioSource::play)
      .op("Stop", &AudioSource::stop);
}

}  // namespace rl
