// One entry of sounds.json: how the generator makes a sound ({"kind": k,
// "seconds": s} and any further numbers it takes, such as an engine's
// "rpm"). Read by the game's audio service and by the art tool.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/synth/sound_synth.h"

namespace rl {

struct SoundDescription {
  std::string kind;
  double seconds = 0;
  SoundParams params;
};

// An empty text when `entry` describes a sound the generator can make; else
// what is wrong with it, and `out` is left unusable.
std::string readSoundDescription(const nlohmann::json& entry, SoundDescription& out);

}  // namespace rl
