/*
 * Computes short game effects as formulas of time, each function returning a finished buffer of
 * samples. They all go through perSample, which calls the formula with the time in seconds, the
 * length and a noise source. The table at the end is the only way to reach them from outside.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio/synth/voices.h"

namespace rl::synth {

namespace {

// Samples are computed strictly in order with one noise source, because the noise and the filters
// in impact carry state from one sample to the next.
template <class F>
Samples perSample(double seconds, F&& f) {
  Samples out(sampleCount(seconds));
  Noise noise;
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(f(double(i) / kRate, seconds, noise));
  return out;
}

Samples jingle(double seconds, const SoundParams&) {
  // A rising major arpeggio ending on a held chord.
  return perSample(seconds, [](double t, double len, Noise&) {
    const double f[] = {523.25, 659.25, 783.99, 1046.5};
    // The cap makes the fourth note start at half the length at the latest: a 0.6 s jingle steps
    // by 0.1 s and starts it at 0.3 s.
    const double step = std::min(0.15, len / 6);
    double v = 0;
    // The time passed is negative until a note is due, so the sum counts on pluck being silent
    // before zero.
    for (int i = 0; i < 4; ++i) v += pluck(t - i * step, f[i], i == 3 ? 2.5 : 6);
    return v * 0.4;
  });
}

Samples fail(double seconds, const SoundParams&) {
  // Two falling tones.
  return perSample(seconds, [](double t, double len, Noise&) {
    const double half = len / 2;
    const double f = t < half ? 392 - 60 * t / half : 311 - 80 * (t - half) / half;
    // The fmod restarts the envelope for the second tone. Each tone rises over 10 ms to avoid a
    // click and has decayed to about 5% by its end.
    const double env = std::exp(-3 * std::fmod(t, half) / half) * std::min(1.0, std::fmod(t, half) / 0.01);
    return env * (sine(t, f) + 0.5 * std::sin(2 * kPi * f * 0.5 * t)) * 0.45;
  });
}

Samples ding(double seconds, const SoundParams&) {
  return perSample(seconds, [](double t, double, Noise&) { return pluck(t, 1318.5, 5) * 0.5 + pluck(t, 1975.5, 8) * 0.2; });
}

Samples chime(double seconds, const SoundParams&) {
  return perSample(seconds, [](double t, double len, Noise&) {
    // The third note starts at 0.16 s, or at two fifths of a shorter sound.
    const double step = std::min(0.08, len / 5);
    return (pluck(t, 1567.98, 5) + pluck(t - step, 2093, 5) + pluck(t - 2 * step, 2637, 4)) * 0.3;
  });
}

Samples thud(double seconds, const SoundParams&) {
  return perSample(seconds, [](double t, double, Noise& n) {
    const double env = std::exp(-t * 18);
    // The noise decays by both exponentials, 58 a second in all, so it colours only the first
    // contact.
    return env * (std::sin(2 * kPi * (60 + 80 * std::exp(-t * 30)) * t) * 0.8 + n.next() * 0.25 * std::exp(-t * 40));
  });
}

Samples click(double seconds, const SoundParams&) {
  // Down to about 2% after 10 ms.
  return perSample(seconds, [](double t, double, Noise& n) { return std::exp(-t * 400) * (n.next() * 0.5 + sine(t, 2200) * 0.5); });
}

// A vehicle hitting something or landing hard: a low body blow that drops in
// pitch, the crunch of the first contact and a short rattle of loose metal.
Samples impact(double seconds, const SoundParams&) {
  // Kept outside the formula and captured by reference, since a filter made anew for each sample
  // would lose its state.
  Biquad crunch = Biquad::bandpass(1400, 0.8), body = Biquad::lowpass(260, 0.9);
  const double partials[] = {431, 1187, 1873, 2741};
  return perSample(seconds, [&](double t, double, Noise& n) {
    const double x = n.next();
    // The bracket is the integral of a falling frequency, 48 + 70 * exp(-25t), so the pitch slides
    // from 118 Hz towards 48 Hz without a jump in phase.
    const double blow = std::sin(2 * kPi * (48 * t + 70 * (1 - std::exp(-t * 25)) / 25)) * std::exp(-t * 9);
    const double thump = body.run(x) * std::exp(-t * 14) * 2.5;
    const double grit = crunch.run(x) * std::exp(-t * 35) * 1.4;
    double rattle = 0;
    // Higher partials die faster, at rates from 22 to 49 a second. The offset k starts them out of
    // phase and so away from zero, which is why the rattle is ramped in over 4 ms below.
    for (int k = 0; k < 4; ++k) rattle += std::sin(2 * kPi * partials[k] * t + k) * std::exp(-t * (22 + 9 * k));
    // Driven into saturation: a blow is dense, not a thin click with a tail.
    return std::tanh(2.5 * (blow * 0.8 + thump + grit + rattle * 0.12 * std::min(1.0, t / 0.004)));
  });
}

}  // namespace

const std::vector<VoiceEntry>& effectVoices() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<VoiceEntry> kVoices = {
      {{"jingle", "win"}, false, jingle},  {{"fail", "lose"}, false, fail},     {{"ding", "checkpoint"}, false, ding},
      {{"chime", "diamond"}, false, chime}, {{"thud", "hit"}, false, thud},     {{"click", "button"}, false, click},
      {{"impact", "crash"}, false, impact}};
  return kVoices;
}

}  // namespace rl::synth
