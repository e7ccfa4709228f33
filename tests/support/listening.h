// Measures of rendered sound for tests that check what a player hears:
// loudness, loudness within a band of frequencies, and the pitch of a
// periodic sound.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/synth/synth_kit.h"

namespace rl::test {

inline float rmsOf(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += double(v) * v;
  return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

inline float peakOf(const std::vector<float>& s) {
  float most = 0;
  for (float v : s) most = std::max(most, std::fabs(v));
  return most;
}

// The loudness of the part of `s` between `lowHz` and `highHz` (two band-pass
// passes, so little leaks in from outside the band).
inline float bandRms(const std::vector<float>& s, int rate, double lowHz, double highHz) {
  const double centre = std::sqrt(lowHz * highHz), q = centre / (highHz - lowHz);
  synth::Biquad a = synth::Biquad::bandpass(centre * synth::kRate / rate, q);
  synth::Biquad b = synth::Biquad::bandpass(centre * synth::kRate / rate, q);
  std::vector<float> out(s.size());
  for (size_t i = 0; i < s.size(); ++i) out[i] = static_cast<float>(b.run(a.run(s[i])));
  return rmsOf(out);
}

// How often `s` repeats, between `lowHz` and `highHz`, in Hz (0 for
// silence): the shortest lag at which it matches itself nearly as well as
// at its best, so a sound is not taken for an octave below itself.
inline float pitchOf(const std::vector<float>& s, int rate, float lowHz, float highHz) {
  const size_t shortest = static_cast<size_t>(rate / highHz), longest = static_cast<size_t>(rate / lowHz);
  if (s.size() < longest * 2) return 0;
  std::vector<double> match(longest + 1, 0.0);
  double best = 0;
  for (size_t lag = shortest; lag <= longest; ++lag) {
    double sum = 0, energy = 0;
    for (size_t i = 0; i + lag < s.size(); ++i) {
      sum += double(s[i]) * s[i + lag];
      energy += double(s[i + lag]) * s[i + lag];
    }
    match[lag] = energy > 0 ? sum / energy : 0;
    best = std::max(best, match[lag]);
  }
  if (best <= 0) return 0;
  for (size_t lag = shortest + 1; lag < longest; ++lag)
    if (match[lag] >= 0.9 * best && match[lag] >= match[lag - 1] && match[lag] >= match[lag + 1])
      return static_cast<float>(rate) / static_cast<float>(lag);
  return 0;
}

}  // namespace rl::test
