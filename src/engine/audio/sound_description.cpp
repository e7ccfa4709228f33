/*
 * Checks one sounds.json entry and fills a description from it, returning the error as text. Kind
 * and length are required; each other key must hold a finite number and becomes a generator
 * parameter under its own name.
 */
#include "engine/audio/sound_description.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace rl {

std::string readSoundDescription(const nlohmann::json& entry, SoundDescription& out) {
  // Clears parameters left from an earlier entry.
  out = SoundDescription();
  // The order matters: each type test comes before the get that would throw on another type.
  if (!entry.is_object() || !entry.contains("kind") || !entry["kind"].is_string() || !entry.contains("seconds") ||
      !entry["seconds"].is_number() || !std::isfinite(entry["seconds"].get<double>()) ||
      entry["seconds"].get<double>() <= 0 || entry["seconds"].get<double>() > SoundSynth::kLongest)
    return "expected {\"kind\": name, \"seconds\": length above 0 and up to 120}";
  const std::string kind = entry["kind"].get<std::string>();
  if (!SoundSynth::knows(kind)) {
    std::string known;
    for (const std::string& k : SoundSynth::kinds()) known += (known.empty() ? "" : ", ") + k;
    return "unknown kind '" + kind + "' (known: " + known + ")";
  }
  for (auto it = entry.begin(); it != entry.end(); ++it) {
    if (it.key() == "kind" || it.key() == "seconds") continue;
    if (!it.value().is_number() || !std::isfinite(it.value().get<double>()))
      return "\"" + it.key() + "\" must be a number";
    out.params.values[it.key()] = it.value().get<double>();
  }
  // Set last, so after an error the kind stays empty even if some parameters were already copied.
  out.kind = kind;
  out.seconds = entry["seconds"].get<double>();
  return {};
}

}  // namespace rl
