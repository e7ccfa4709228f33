// The generator's voices, by family: each makes a whole sound from its
// length and numbers. Only sound_synth.cpp looks them up.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/synth/sound_synth.h"

namespace rl::synth {

struct VoiceEntry {
  std::vector<std::string> names;  // the kind and its other names
  bool loop = false;
  Samples (*make)(double seconds, const SoundParams& params) = nullptr;
};

// Short one-shots: jingles, dings, clicks, thuds and impacts.
const std::vector<VoiceEntry>& effectVoices();
// Loops of a vehicle and the world: engine, skid, gravel, rain, wind, birds.
const std::vector<VoiceEntry>& loopVoices();
// The menu's and the drive's music loops.
const std::vector<VoiceEntry>& musicVoices();

}  // namespace rl::synth
