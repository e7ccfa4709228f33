// The samples of every sound the world plays, made once and shared: a
// sound sounds.json describes is made by the game's sound generator; any
// other is read from sounds/<name>.wav in the asset folder (a designer's own
// recording). Each is made when first asked for, on the game's thread.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/sound_description.h"

namespace rl {

class World;

struct ClipSamples {
  std::vector<float> samples;  // mono, -1..1
  int rate = 0;
  bool loops = false;  // made to be looped seamlessly
};
using ClipData = std::shared_ptr<const ClipSamples>;

class ClipBank {
 public:
  explicit ClipBank(World& world) : m_world(world) {}

  // Before the first prepareNext (the audio service reads sounds.json when it starts).
  void describe(const std::string& name, SoundDescription sound) { m_described[name] = std::move(sound); }
  // Null, said once in the log, when the sound can be neither made nor read.
  ClipData samples(const std::string& name);
  // Makes the next described sound not made yet, and says which (nothing when
  // every one is made). A backend that plays in real time calls it once a
  // frame from the start, so the sounds are ready well before a drive asks
  // for them, and no frame waits for more than one (the longest, a music
  // loop, takes a few milliseconds).
  std::optional<std::string> prepareNext();

 private:
  ClipData make(const std::string& name);

  World& m_world;
  std::map<std::string, SoundDescription> m_described;
  std::unordered_map<std::string, ClipData> m_made;  // null for a sound that has none
  std::map<std::string, SoundDescription>::const_iterator m_next;  // where prepareNext goes on from
  bool m_preparing = false;
};

}  // namespace rl
