// Sound of the running world: the listener volume, the playing sources,
// clip lengths and the bank of clip samples, advanced in unscaled time at the
// end of each frame. Every start, stop and change is recorded: a sound
// backend (or the rendered mix of a headless run) plays from the records;
// headless with neither, tests read them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/clip_bank.h"
#include "engine/world.h"
#include "platform/audio.h"

namespace rl {

struct AudioRecord {
  // Change: a playing source's volume or pitch moved.
  enum class Kind { Play, Stop, OneShot, Volume, Change };
  Kind kind = Kind::Play;
  uint64_t frame = 0;
  std::string clip;        // empty for Volume
  std::string objectPath;  // the source's object; empty for one-shots and Volume
  Vec3 position{0, 0, 0};  // one-shots
  float volume = 1;        // the source's or one-shot's volume; the new listener volume for Volume
  bool loop = false;
  float pitch = 1;  // playback speed of a source (Play, Change)
  float from = 0;   // seconds into the clip a source starts at (Play)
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
  ClipBank& clips() { return m_clips; }

  // `from`: seconds into the clip it starts at.
  void started(AudioSource& s, float from = 0);
  void stopped(AudioSource& s);
  void changed(AudioSource& s);
  void playOneShot(const AudioClip& clip, Vec3 position, float volume);

  void endFrame() override;
  void sceneUnloaded() override { m_playing.clear(); }

  // The records kept: the newest kKeptRecords at most, so a long run with
  // nothing consuming them stays small. recordsDropped() counts those gone
  // from the front (cleared or trimmed), so a reader can keep its place.
  static constexpr size_t kKeptRecords = 40000;
  const std::vector<AudioRecord>& records() const { return m_records; }
  uint64_t recordsDropped() const { return m_dropped; }
  void clearRecords() {
    m_dropped += m_records.size();
    m_records.clear();
  }
  // Clips started (by sources and one-shots) in order, for quick checks.
  std::vector<std::string> playedClips() const;

 private:
  void readIndex();
  void record(AudioRecord r);
  std::optional<float> readWavLength(const std::string& name) const;

  World& m_world;
  ClipBank m_clips;
  float m_listenerVolume = 1;
  std::vector<Ref<AudioSource>> m_playing;
  std::unordered_map<std::string, float> m_lengths;
  std::unordered_map<std::string, bool> m_reported;
  std::vector<AudioRecord> m_records;
  uint64_t m_dropped = 0;
};

}  // namespace rl
