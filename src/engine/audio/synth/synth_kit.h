// The building blocks the sound generator makes the game's sounds from:
// a seeded noise, tones, plucked notes, small filters, and the loop helper
// that makes a looping sound join without a click. Pure functions of their
// inputs: the same description gives the same samples on every machine.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rl::synth {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;

inline size_t sampleCount(double seconds) {
  return seconds > 0 ? static_cast<size_t>(std::llround(seconds * kRate)) : 0;
}

// A small seeded generator, -1..1.
struct Noise {
  uint32_t state = 12345;
  explicit Noise(uint32_t seed = 12345) : state(seed) {}
  double next() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / double(1 << 24) * 2 - 1;
  }
  double unit() { return (next() + 1) / 2; }  // 0..1
};

inline double sine(double t, double freq) { return std::sin(2 * kPi * freq * t); }

// A plucked note: quick attack, exponential fall, two overtones.
double pluck(double t, double freq, double decay);

// The nearest frequency that fits a whole number of cycles (at least one) in `seconds`.
double wholeHz(double freq, double seconds);

// Second-order filter (the usual audio cookbook forms).
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  static Biquad lowpass(double freq, double q);
  static Biquad highpass(double freq, double q);
  static Biquad bandpass(double freq, double q);  // peak gain 1
  double run(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// A looping sound of n samples: `sample(i)` is called for i = 0..2n-1 with
// inputs that repeat every n samples; the second pass is kept, by which
// time every filter inside has settled into the loop's own period.
template <class F>
Samples renderLoop(size_t n, F&& sample) {
  Samples out(n);
  for (size_t i = 0; i < 2 * n; ++i) {
    const double v = sample(i % n);
    if (i >= n) out[i - n] = static_cast<float>(v);
  }
  return out;
}

// Noise that repeats every n samples (for loops), seeded.
Samples loopNoise(size_t n, uint32_t seed);

// Scales the samples so that the loudest is at `peak`; silence stays silent.
void normalise(Samples& s, float peak);

}  // namespace rl::synth
