/*
 * Makes a sound's samples on first request and keeps them by name, so later requests share one
 * buffer. A described sound is generated, and any other is read from its wave file. prepareNext
 * goes through samples as well, so work done ahead lands in the same map.
 */
#include "engine/audio/clip_bank.h"

#include "engine/asset_name.h"
#include "engine/audio/wav_file.h"
#include "engine/file_text.h"
#include "engine/world.h"

namespace rl {

ClipData ClipBank::samples(const std::string& name) {
  if (auto it = m_made.find(name); it != m_made.end()) return it->second;
  ClipData made = make(name);
  if (!made) m_world.log().write("[audio] sound '" + name + "' can be neither made nor read; it stays silent");
  // Null is kept too, so a sound that failed is neither tried nor logged again.
  m_made.emplace(name, made);
  return made;
}

std::optional<std::string> ClipBank::prepareNext() {
  if (!m_preparing) {
    m_preparing = true;
    m_next = m_described.begin();
  }
  while (m_next != m_described.end()) {
    // The position moves on before the work starts, so a sound that can't be made is passed over
    // and its name still returned.
    const std::string& name = (m_next++)->first;
    if (m_made.count(name)) continue;  // already asked for
    samples(name);
    return name;
  }
  return std::nullopt;
}

ClipData ClipBank::make(const std::string& name) {
  if (auto it = m_described.find(name); it != m_described.end()) {
    const SoundDescription& d = it->second;
    auto samples = SoundSynth::make(d.kind, d.seconds, d.params);
    // A described sound that can't be generated does not fall back to a wave file.
    if (!samples) return nullptr;
    return std::make_shared<const ClipSamples>(ClipSamples{std::move(*samples), SoundSynth::kSampleRate, SoundSynth::loops(d.kind)});
  }
  if (name.empty() || !isSafeAssetPath(name) || m_world.assetRoot().empty()) return nullptr;
  const std::string rel = "sounds/" + name + ".wav";
  const FileRead file = m_world.readAsset(rel, file_caps::kSound);
  if (!file.bytes) {
    if (!file.missing) m_world.log().write("[audio] " + refusedFileText(rel, file));
    return nullptr;
  }
  auto wav = decodeWav(*file.bytes);
  if (!wav) {
    m_world.log().write("[audio] " + rel + ": not a wave file of 8-, 16- or 32-bit samples in one or two channels");
    return nullptr;
  }
  return std::make_shared<const ClipSamples>(ClipSamples{std::move(wav->samples), wav->rate, false});
}

}  // namespace rl
