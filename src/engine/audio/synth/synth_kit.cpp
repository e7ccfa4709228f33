/*
 * Computes filter coefficients and supplies the plucked tone, loop-fitting frequencies, seeded
 * noise and peak scaling. Each filter factory derives its angle terms through Omega and passes raw
 * coefficients to make, which returns a filter with cleared history.
 */
#include "engine/audio/synth/synth_kit.h"

#include <algorithm>

namespace rl::synth {

double pluck(double t, double freq, double decay) {
  if (t < 0) return 0;
  const double attack = std::min(1.0, t / 0.005);
  return attack * std::exp(-t * decay) * (sine(t, freq) + 0.3 * sine(t, freq * 2) + 0.1 * sine(t, freq * 3));
}

double wholeHz(double freq, double seconds) {
  if (seconds <= 0) return freq;
  // For example, 0.23 Hz over 10 s is 2.3 cycles, rounded to 2, giving 0.2 Hz. The minimum of one
  // cycle stops a short loop from getting 0 Hz.
  return std::max(1.0, std::round(freq * seconds)) / seconds;
}

namespace {
Biquad make(double b0, double b1, double b2, double a0, double a1, double a2) {
  Biquad f;
  // Dividing through by a0 lets run leave that coefficient out.
  f.b0 = b0 / a0;
  f.b1 = b1 / a0;
  f.b2 = b2 / a0;
  f.a1 = a1 / a0;
  f.a2 = a2 / a0;
  return f;
}
struct Omega {
  double cosw, alpha;
  Omega(double freq, double q) {
    // The upper limit, 9922.5 Hz, stays below half the sample rate, so alpha is positive and a0
    // cannot be zero.
    const double w = 2 * kPi * std::clamp(freq, 10.0, kRate * 0.45) / kRate;
    cosw = std::cos(w);
    alpha = std::sin(w) / (2 * std::max(q, 0.05));
  }
};
}  // namespace

Biquad Biquad::lowpass(double freq, double q) {
  const Omega o(freq, q);
  return make((1 - o.cosw) / 2, 1 - o.cosw, (1 - o.cosw) / 2, 1 + o.alpha, -2 * o.cosw, 1 - o.alpha);
}

Biquad Biquad::highpass(double freq, double q) {
  const Omega o(freq, q);
  return make((1 + o.cosw) / 2, -(1 + o.cosw), (1 + o.cosw) / 2, 1 + o.alpha, -2 * o.cosw, 1 - o.alpha);
}

Biquad Biquad::bandpass(double freq, double q) {
  const Omega o(freq, q);
  return make(o.alpha, 0, -o.alpha, 1 + o.alpha, -2 * o.cosw, 1 - o.alpha);
}

Samples loopNoise(size_t n, uint32_t seed) {
  Noise noise(seed);
  Samples out(n);
  for (float& v : out) v = static_cast<float>(noise.next());
  return out;
}

void normalise(Samples& s, float peak) {
  float most = 0;
  for (float v : s) most = std::max(most, std::fabs(v));
  // Empty or silent input stops here, before the division by zero.
  if (most <= 0) return;
  const float k = peak / most;
  for (float& v : s) v *= k;
}

}  // namespace rl::synth
