// Sound of the running world: the listener volume, the playing sources and
// clip lengths, advanced in unscaled time at the end of each frame. Headless,
// nothing is heard: every start and stop is recorded for tests to read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/world.h"
#include "platform/audio.h"

namespace rl {

struct AudioRecord {
  enum class Kind { Play, Stop, OneShot, Volume };
  Kind kind = Kind::Play;
  uint64_t frame = 0;
  std::string clip;        // empty for Volume
  std::string objectPath;  // the source's object; empty for one-shots and Volume
  Vec3 position{0, 0, 0};  // one-shots
  float volume = 1;        // the source's or one-shot's volume; the new listener volume for Volume
  bool loop = false;
};

class AudioService final : public Service {
 public:
  explicit AudioService(World& world);

  float listenerVolume() const { return m_listenerVolume; }
  void setListenerVolume(float v);

  // Sound lengths: sounds.json ({"name": {"kind": k, "seconds": s}}, or a
  // bare length) in the asset folder first,
  // then the header of sounds/<name>.wav; unknown logs one error per name.
  void addClip(std::string name, float seconds);
  std::optional<float> clipLength(std::string_view name);

  void started(AudioSource& s);
  void stopped(AudioSource& s);
  void playOneShot(const AudioClip& clip, Vec3 position, float volume);

  void endFrame() override;
  void sceneUnloaded() override { m_playing.clear(); }

  const std::vector<AudioRecord>& records() const { return m_records; }
  void clearRecords() { m_records.clear(); }
  // Clips started (by sources and one-shots) in order, for quick checks.
  std::vector<std::string> playedClips() const;

 private:
  void readIndex();
  std::optional<float> readWavLength(const std::string& name) const;

  World& m_world;
  float m_listenerVolume = 1;
  std::vector<Ref<AudioSource>> m_playing;
  std::unordered_map<std::string, float> m_lengths;
  std::unordered_map<std::string, bool> m_reported;
  std::vector<AudioRecord> m_records;
};

}  // namespace rl
