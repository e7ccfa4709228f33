// The samples of every sound the world plays, made once and shared: a
// sound sounds.json describes is made by the game's sound generator; any
// other is read from sounds/<name>.wav in the asset folder (a designer's own
// recording). Each is made when first asked for, on the game's thread.
#pragma once

#include <map>
#include <memory>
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

  void describe(const std::string& name, SoundDescription sound) { m_described[name] = std::move(sound); }
  // Null, said once in the log, when the sound can be neither made nor read.
  ClipData samples(const std::string& name);
  // Makes every described sound now. A backend that plays in real time calls
  // it before the first scene, so no frame of the game waits for a sound to
  // be made (all of them take about a tenth of a second).
  void makeAll();
  // The names of the described sounds, in order.
  std::vector<std::string> described() const;

 private:
  ClipData make(const std::string& name);

  World& m_world;
  std::map<std::string, SoundDescription> m_described;
  std::unordered_map<std::string, ClipData> m_made;  // null for a sound that has none
};

}  // namespace rl
