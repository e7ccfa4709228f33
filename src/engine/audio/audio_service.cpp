/*
 * Keeps the list of playing sources and turns starts, stops, changes, one-shots and listener
 * volumes into records for a backend to read. Clip lengths sit in one map: sounds.json fills it at
 * construction, addClip can overwrite an entry, and clipLength adds wave files as they are asked
 * for. The play state lives in the sources, whose private members started and endFrame write
 * directly. A clip that runs out in endFrame leaves no Stop record.
 */
#include "engine/audio/audio_service.h"
#include "engine/asset_name.h"
#include "engine/audio/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include <nlohmann/json.hpp>

namespace rl {

AudioService::AudioService(World& world) : m_world(world), m_clips(world) { readIndex(); }

void AudioService::setListenerVolume(float v) {
  m_listenerVolume = std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f);
  AudioRecord r;
  r.kind = AudioRecord::Kind::Volume;
  r.frame = m_world.time().frameCount;
  r.volume = m_listenerVolume;
  record(std::move(r));
}

// At 40000 records the oldest 20000 go in one step, so the costly shift of the vector is rare.
// m_dropped grows by the same number, which keeps m_dropped plus an index a lasting number for
// each record.
void AudioService::record(AudioRecord r) {
  if (m_records.size() >= kKeptRecords) {
    const size_t drop = kKeptRecords / 2;
    m_records.erase(m_records.begin(), m_records.begin() + static_cast<std::ptrdiff_t>(drop));
    m_dropped += drop;
  }
  m_records.push_back(std::move(r));
}

void AudioService::addClip(std::string name, float seconds) { m_lengths[std::move(name)] = seconds; }

void AudioService::readIndex() {
  const FileRead file = m_world.readAsset("sounds.json", file_caps::kAssetIndex);
  // A missing index is no error; a file that is there but refused is logged.
  if (!file.bytes && !file.missing) m_world.log().write("[error] " + refusedFileText("sounds.json", file));
  const std::optional<std::string>& text = file.bytes;
  if (!text) return;
  // The last argument turns exceptions off, so malformed text comes back as a discarded value.
  const Json j = Json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    m_world.log().write("[error] sounds.json: not a JSON object of name -> {\"kind\": ..., \"seconds\": ...}");
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    // An entry is the sound's description (its length under "seconds") or a bare length.
    const Json& v = it.value().is_object() && it.value().contains("seconds") ? it.value()["seconds"] : it.value();
    // An object without "seconds" arrives here as itself, fails the number test and is skipped
    // like a bad length.
    if (!v.is_number() || v.get<double>() < 0 || !std::isfinite(v.get<double>())) {
      m_world.log().write("[error] sounds.json: entry '" + it.key() + "' needs \"seconds\": a length >= 0; skipped");
      continue;
    }
    m_lengths[it.key()] = v.get<float>();
    // A full description is a sound the generator makes; a bare length is only a length.
    SoundDescription sound;
    // An entry the generator refuses keeps its length but isn't described to the bank, which then
    // looks for a wave file of that name. A length of 0 is such a case: valid above, but too short
    // to generate.
    if (it.value().is_object() && readSoundDescription(it.value(), sound).empty()) m_clips.describe(it.key(), std::move(sound));
  }
}

std::optional<float> AudioService::readWavLength(const std::string& name) const {
  if (m_world.assetRoot().empty() || !isSafeAssetPath(name)) return std::nullopt;
  const std::string rel = "sounds/" + name + ".wav";
  const FileRead file = m_world.readAsset(rel, file_caps::kSound);
  if (!file.bytes) {
    if (!file.missing) m_world.log().write("[error] " + refusedFileText(rel, file));
    return std::nullopt;
  }
  const std::optional<WavLayout> layout = readWavLayout(*file.bytes);
  if (!layout) return std::nullopt;
  return layout->seconds();
}

// Looks in the map first, then at the wave file. A length found is kept; a failure isn't, so the
// next call tries the file again and a later addClip is picked up, while m_reported holds the
// final message to one per name.
std::optional<float> AudioService::clipLength(std::string_view name) {
  const std::string key(name);
  if (auto it = m_lengths.find(key); it != m_lengths.end()) return it->second;
  if (key.empty()) return std::nullopt;
  if (auto len = readWavLength(key)) {
    m_lengths[key] = *len;
    return len;
  }
  if (!m_reported[key]) {
    m_reported[key] = true;
    m_world.log().write("[error] sound '" + key + "' is neither in sounds.json nor a readable sounds/" + key +
                        ".wav; its length reads 0");
  }
  return std::nullopt;
}

void AudioService::started(AudioSource& s, float from) {
  const float len = s.clip().length();
  from = std::isfinite(from) && from > 0 ? from : 0.0f;
  // The record and the source's clock get the same wrapped start: 5 s into a 2 s loop is 1 s. An
  // unknown length reads 0, and fmod by 0 would give NaN.
  if (s.loop() && len > 0) from = std::fmod(from, len);
  AudioRecord r;
  r.kind = AudioRecord::Kind::Play;
  r.frame = m_world.time().frameCount;
  r.clip = s.clip().name();
  r.objectPath = s.gameObject().path();
  r.position = s.transform().position();
  r.volume = s.volume();
  r.loop = s.loop();
  r.pitch = s.pitch();
  r.from = from;
  record(std::move(r));
  s.m_playing = true;
  s.m_time = from;
  // A restarted source may still be listed, and a second entry would advance its clock twice a
  // frame.
  if (std::find(m_playing.begin(), m_playing.end(), &s) == m_playing.end()) m_playing.emplace_back(&s);
}

// Records the stop and unlists the source; clearing m_playing is left to AudioSource::stop. Path
// and clip must read as they did at the start, since the mixer's key is built from both.
void AudioService::stopped(AudioSource& s) {
  AudioRecord r;
  r.kind = AudioRecord::Kind::Stop;
  r.frame = m_world.time().frameCount;
  r.clip = s.clip().name();
  r.objectPath = s.gameObject().path();
  record(std::move(r));
  std::erase_if(m_playing, [&](const Ref<AudioSource>& p) { return p.get() == &s; });
}

// Carries volume and pitch together, whichever moved, because the mixer sets both targets from one
// command.
void AudioService::changed(AudioSource& s) {
  AudioRecord r;
  r.kind = AudioRecord::Kind::Change;
  r.frame = m_world.time().frameCount;
  r.clip = s.clip().name();
  r.objectPath = s.gameObject().path();
  r.volume = s.volume();
  r.pitch = s.pitch();
  record(std::move(r));
}

void AudioService::playOneShot(const AudioClip& clip, Vec3 position, float volume) {
  if (!clip) return;
  AudioRecord r;
  r.kind = AudioRecord::Kind::OneShot;
  r.frame = m_world.time().frameCount;
  r.clip = clip.name();
  r.position = position;
  r.volume = volume;
  record(std::move(r));
}

void AudioService::endFrame() {
  // Sound runs in real time, paused game or not.
  const float dt = m_world.time().unscaledDeltaTime;
  std::erase_if(m_playing, [&](const Ref<AudioSource>& ref) {
    AudioSource* s = ref.get();
    // Drops sources that are gone or were stopped since.
    if (!s || !s->m_playing) return true;
    s->m_time += dt * s->pitch();  // a faster source gets through its clip sooner
    const float len = s->clip().length();
    if (s->loop()) {
      if (len > 0) s->m_time = std::fmod(s->m_time, len);
      return false;
    }
    // At pitch 2 a 3 s clip ends after 1.5 s. One whose length reads 0 ends on its first frame,
    // unless it loops.
    if (s->m_time < len) return false;
    s->m_playing = false;
    return true;
  });
}

// Covers only the records still held; trimmed or cleared ones don't show up.
std::vector<std::string> AudioService::playedClips() const {
  std::vector<std::string> out;
  for (const AudioRecord& r : m_records)
    if (r.kind == AudioRecord::Kind::Play || r.kind == AudioRecord::Kind::OneShot) out.push_back(r.clip);
  return out;
}

}  // namespace rl
