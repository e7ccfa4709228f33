/*
 * Drives a one-channel mixer from the service's records at the end of each frame and appends the
 * result to one growing buffer. New commands and the master volume go in before rendering, so they
 * act from the first sample of that frame's block.
 */
#include "engine/audio/rendered_mix.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/wav_file.h"

namespace rl {

RenderedMix::RenderedMix(World& world, int rate) : m_world(world), m_mixer(rate, 1) {}

void RenderedMix::endFrame() {
  auto* audio = m_world.service<AudioService>();
  if (!audio) return;
  const std::vector<AudioRecord>& records = audio->records();
  const uint64_t first = audio->recordsDropped();
  // With 20000 records dropped and 20500 consumed, reading resumes at index 500. If more were
  // dropped than consumed, it starts at 0 and the lost ones are skipped.
  const size_t from = m_consumed > first ? static_cast<size_t>(m_consumed - first) : 0;
  for (const MixCommand& c : mixCommands(records, from, audio->clips())) m_mixer.apply(c);
  m_consumed = first + records.size();
  m_mixer.setMaster(audio->listenerVolume());
  m_owed += static_cast<double>(m_world.time().unscaledDeltaTime) * m_mixer.rate();
  const auto frames = static_cast<size_t>(std::floor(m_owed));
  // At 22050 Hz a 1/60 s frame is worth about 367.5 samples; carrying the half over keeps the
  // recording in step.
  m_owed -= static_cast<double>(frames);
  if (m_full || frames == 0) return;
  if (static_cast<double>(m_samples.size() + frames) > kLongestSeconds * m_mixer.rate()) {
    m_full = true;
    m_world.log().write("[audio] the recorded mix is full after " + std::to_string(static_cast<int>(kLongestSeconds)) +
                        " s; the rest is left out");
    return;
  }
  const size_t at = m_samples.size();
  m_samples.resize(at + frames);
  m_mixer.render(m_samples.data() + at, frames);
}

std::vector<float> RenderedMix::between(double fromSeconds, double toSeconds) const {
  const auto clampAt = [&](double s) {
    return std::min(m_samples.size(), static_cast<size_t>(std::max(0.0, s) * m_mixer.rate()));
  };
  // Times outside the recording are clamped to its ends, and a reversed range gives an empty
  // result.
  const size_t a = clampAt(fromSeconds), b = std::max(a, clampAt(toSeconds));
  return {m_samples.begin() + static_cast<std::ptrdiff_t>(a), m_samples.begin() + static_cast<std::ptrdiff_t>(b)};
}

bool RenderedMix::writeWav(const std::string& path) const { return rl::writeWav(path, m_samples, m_mixer.rate()); }

}  // namespace rl
