// The game's sound generator: a sound from its kind, its length and a few
// named numbers (the entries of sounds.json), as mono samples at
// kSampleRate in -1..1. The game makes its sounds with it when it first
// plays them; the art tool writes the same sounds out as wave files.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/synth/synth_kit.h"

namespace rl {

struct SoundParams {
  std::map<std::string, double> values;
  double get(const std::string& name, double fallback) const {
    auto it = values.find(name);
    return it == values.end() ? fallback : it->second;
  }
};

class SoundSynth {
 public:
  static constexpr int kSampleRate = synth::kRate;
  static constexpr double kLongest = 120;  // seconds

  // The kinds understood, for messages.
  static const std::vector<std::string>& kinds();
  static bool knows(const std::string& kind);
  // A looping kind joins its end to its start without a click.
  static bool loops(const std::string& kind);
  // Samples of a sound of that kind and length (at most kLongest seconds);
  // nothing for an unknown kind.
  static std::optional<std::vector<float>> make(const std::string& kind, double seconds,
                                                const SoundParams& params = {});
};

}  // namespace rl
