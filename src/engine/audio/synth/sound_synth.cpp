/*
 * Finds a kind by name in the three voice families, lets the matching voice render its samples,
 * then finishes them with a fade for one-shots and a common peak for every kind. The queries and
 * make share the same search, so a kind that is known is also one that can be made.
 */
#include "engine/audio/synth/sound_synth.h"

#include <algorithm>

#include "engine/audio/synth/voices.h"

namespace rl {

namespace {

const synth::VoiceEntry* find(const std::string& kind) {
  // The first match wins, so a name repeated in a later family is never reached.
  for (const auto* family : {&synth::effectVoices(), &synth::loopVoices(), &synth::musicVoices()})
    for (const synth::VoiceEntry& v : *family)
      if (std::find(v.names.begin(), v.names.end(), kind) != v.names.end()) return &v;
  return nullptr;
}

}  // namespace

const std::vector<std::string>& SoundSynth::kinds() {
  static const std::vector<std::string> kNames = [] {
    std::vector<std::string> out;
    for (const auto* family : {&synth::effectVoices(), &synth::loopVoices(), &synth::musicVoices()})
      for (const synth::VoiceEntry& v : *family) out.insert(out.end(), v.names.begin(), v.names.end());
    return out;
  }();
  return kNames;
}

bool SoundSynth::knows(const std::string& kind) { return find(kind) != nullptr; }

bool SoundSynth::loops(const std::string& kind) {
  const synth::VoiceEntry* v = find(kind);
  return v && v->loop;
}

std::optional<std::vector<float>> SoundSynth::make(const std::string& kind, double seconds, const SoundParams& params) {
  const synth::VoiceEntry* voice = find(kind);
  if (!voice) return std::nullopt;
  // The finite test comes first because clamp would let a NaN through; NaN and infinity both
  // become 0.
  seconds = std::clamp(std::isfinite(seconds) ? seconds : 0.0, 0.0, kLongest);
  synth::Samples out = voice->make(seconds, params);
  if (!voice->loop) {
    // A short fade out keeps a sound from ending in a click.
    const size_t fade = std::min(out.size(), synth::sampleCount(0.01));
    // Runs backwards from the end: i = 0 silences the last sample, and the gain rises towards 1
    // further in.
    for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
  // Every sound leaves the same headroom; how loud it plays is the scene's volume.
  synth::normalise(out, 0.9f);
  return out;
}

}  // namespace rl
