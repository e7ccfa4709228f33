#include <algorithm>
#include <cmath>

#include "engine/audio/synth/voices.h"

namespace rl::synth {

namespace {

// A small half-sine pulse of `width` samples added at a fractional start, wrapping round the loop.
void addPulse(Samples& buf, double start, double width, double amp) {
  const size_t n = buf.size();
  const auto first = static_cast<long long>(std::ceil(start));
  for (long long j = first; j < start + width; ++j) {
    const double x = (static_cast<double>(j) - start) / width;
    buf[static_cast<size_t>(((j % static_cast<long long>(n)) + static_cast<long long>(n)) % static_cast<long long>(n))] +=
        static_cast<float>(amp * std::sin(kPi * x));
  }
}

// An engine turning at "rpm": one pulse per firing ("cylinders" of them in
// two turns of the crank) rung through the exhaust's two resonances ("tone",
// "tone2"), with a little unevenness between cylinders and strokes ("rough"),
// intake hiss that breathes with the firing ("hiss"), an off-beat firing
// order ("burble", a V8's lope) and a gear whine ("whine"). The length holds
// a whole number of engine cycles, so the loop joins seamlessly; played
// faster or slower it is the same engine at other speeds.
Samples engine(double seconds, const SoundParams& p) {
  const size_t n = sampleCount(seconds);
  if (n == 0) return {};
  const double rpm = std::clamp(p.get("rpm", 1500), 300.0, 9000.0);
  const int cylinders = std::clamp(static_cast<int>(p.get("cylinders", 4)), 1, 12);
  const double rough = std::clamp(p.get("rough", 0.15), 0.0, 1.0);
  const double burble = std::clamp(p.get("burble", 0.0), 0.0, 1.0);
  const double cycle = 120.0 / rpm * kRate;  // samples per two turns
  const long long cycles = std::max(1LL, std::llround(static_cast<double>(n) / cycle));
  const long long events = cycles * cylinders;
  const double period = static_cast<double>(n) / static_cast<double>(events);

  Samples fire(n, 0.0f);
  Noise jitter(977);
  double bias[12];
  for (int c = 0; c < cylinders; ++c) bias[c] = 1 + 0.14 * jitter.next();
  for (long long k = 0; k < events; ++k) {
    const double lope = (k % 2) ? burble * 0.22 * period : 0;
    const double amp = bias[k % cylinders] * (1 + rough * 0.45 * jitter.next());
    addPulse(fire, static_cast<double>(k) * period + lope, std::max(3.0, period * 0.08), amp);
  }
  const Samples air = loopNoise(n, 4242);
  Biquad res1 = Biquad::bandpass(p.get("tone", 160), 2.2), res2 = Biquad::bandpass(p.get("tone2", 520), 3.5);
  Biquad res3 = Biquad::bandpass(p.get("tone2", 520) * 2.1, 5);
  Biquad body = Biquad::lowpass(220, 0.8), hissBand = Biquad::bandpass(1900, 0.9), dc = Biquad::highpass(28, 0.7);
  Biquad breath = Biquad::lowpass(90, 0.7);
  const double hiss = std::clamp(p.get("hiss", 0.2), 0.0, 1.0), whine = std::clamp(p.get("whine", 0.0), 0.0, 1.0);
  return renderLoop(n, [&](size_t i) {
    const double x = fire[i];
    const double env = std::max(0.0, breath.run(std::fabs(x)));
    const double intake = hissBand.run(air[i]) * (0.2 + 4 * env) * hiss * 0.5;
    const double gear = whine * 0.12 * std::sin(2 * kPi * 7 * static_cast<double>(i) / period);
    return dc.run(res1.run(x) * 1.6 + res2.run(x) * 1.3 + res3.run(x) * 0.5 + body.run(x) * 0.6 + intake + gear);
  });
}

// Tyres sliding: a rubbery squeal of two close tones that waver ("tone"),
// over a hiss of scrubbed rubber.
Samples skid(double seconds, const SoundParams& p) {
  const size_t n = sampleCount(seconds);
  if (n == 0) return {};
  const double len = static_cast<double>(n) / kRate;
  const double f1 = wholeHz(p.get("tone", 880), len), f2 = wholeHz(p.get("tone", 880) * 1.27, len);
  const double wob = wholeHz(6, len), sway = wholeHz(1.5, len);
  const Samples scrub = loopNoise(n, 31337);
  Biquad hiss = Biquad::bandpass(2600, 0.7);
  return renderLoop(n, [&](size_t i) {
    const double t = static_cast<double>(i) / kRate;
    // Frequency modulation written as a phase offset keeps whole cycles over the loop.
    const double ph1 = 2 * kPi * f1 * t + 1.6 * std::sin(2 * kPi * wob * t);
    const double ph2 = 2 * kPi * f2 * t + 2.1 * std::sin(2 * kPi * wob * t + 1.1);
    const double am = 0.75 + 0.25 * std::sin(2 * kPi * sway * t);
    const double squeal = (std::sin(ph1) + 0.3 * std::sin(2 * ph1)) * 0.55 + std::sin(ph2) * 0.35;
    return squeal * am + hiss.run(scrub[i]) * 0.9;
  });
}

// Stones crackling under the tyres: sparse grains rung high ("density"
// grains a second), over the low rumble of the track.
Samples gravel(double seconds, const SoundParams& p) {
  const size_t n = sampleCount(seconds);
  if (n == 0) return {};
  const double chance = std::clamp(p.get("density", 500), 10.0, 5000.0) / kRate;
  Samples grains(n, 0.0f);
  Noise pick(2718);
  for (size_t i = 0; i < n; ++i)
    if (pick.unit() < chance) grains[i] = static_cast<float>(pick.next());
  const Samples ground = loopNoise(n, 1618);
  Biquad ring = Biquad::bandpass(3200, 1.3), ring2 = Biquad::bandpass(1500, 1.6), rumble = Biquad::lowpass(260, 0.7);
  return renderLoop(n, [&](size_t i) {
    return ring.run(grains[i]) * 2.2 + ring2.run(grains[i]) * 1.2 + rumble.run(ground[i]) * 0.8;
  });
}

// Rain: a soft hiss of falling water with the patter of near drops, each a
// short bright tick; both repeat with the loop, so it joins without a seam.
Samples rain(double seconds, const SoundParams&) {
  const size_t n = sampleCount(seconds);
  if (n == 0) return {};
  const Samples hiss = loopNoise(n, 777);
  Samples drops(n, 0.0f);
  Noise pick(4711);
  for (size_t i = 0; i < n; ++i)
    if (pick.unit() < 60.0 / kRate) drops[i] = static_cast<float>(0.4 + 0.6 * pick.unit());
  Biquad body = Biquad::lowpass(2400, 0.6), tick = Biquad::bandpass(3800, 2.5), patter = Biquad::bandpass(900, 1.5);
  return renderLoop(n, [&](size_t i) {
    return body.run(hiss[i]) * 0.7 + tick.run(drops[i]) * 2.5 + patter.run(drops[i]) * 1.2;
  });
}

// Wind over open ground: noise through a band that drifts, in slow gusts.
Samples wind(double seconds, const SoundParams&) {
  const size_t n = sampleCount(seconds);
  if (n == 0) return {};
  const double len = static_cast<double>(n) / kRate;
  const Samples air = loopNoise(n, 8080);
  const double g1 = wholeHz(0.23, len), g2 = wholeHz(0.61, len);
  Biquad band = Biquad::bandpass(450, 1.4), low = Biquad::lowpass(160, 0.7);
  return renderLoop(n, [&](size_t i) {
    const double t = static_cast<double>(i) / kRate;
    const double gust = 0.55 + 0.28 * std::sin(2 * kPi * g1 * t + 0.4) + 0.17 * std::sin(2 * kPi * g2 * t + 1.9);
    if (i % 32 == 0) {
      // The band follows the gust: stronger wind whistles higher.
      const Biquad next = Biquad::bandpass(300 + 500 * gust, 1.4);
      band.b0 = next.b0, band.b1 = next.b1, band.b2 = next.b2, band.a1 = next.a1, band.a2 = next.a2;
    }
    return (band.run(air[i]) * 1.5 + low.run(air[i]) * 0.6) * gust;
  });
}

// Birds far off: phrases of chirps of three kinds (falling calls, a two-note
// whistle, a trill) scattered over the loop with quiet between.
Samples birds(double seconds, const SoundParams&) {
  const size_t n = sampleCount(seconds);
  Samples out(n, 0.0f);
  if (n == 0) return out;
  Noise pick(5150);
  const double len = static_cast<double>(n) / kRate;
  auto chirp = [&](double start, double dur, double f0, double f1, double amp, double trill) {
    const size_t first = static_cast<size_t>(start * kRate), count = static_cast<size_t>(dur * kRate);
    double phase = 0;
    for (size_t j = 0; j < count; ++j) {
      const double x = static_cast<double>(j) / static_cast<double>(count);
      const double f = f0 + (f1 - f0) * x;
      phase += 2 * kPi * f / kRate;
      const double env = std::sin(kPi * x) * std::sin(kPi * x) * (trill > 0 ? 0.6 + 0.4 * std::sin(2 * kPi * trill * x * dur) : 1);
      out[(first + j) % n] += static_cast<float>(amp * env * (std::sin(phase) + 0.15 * std::sin(2 * phase)));
    }
  };
  for (double t = 0.2; t < len - 0.1; t += 0.6 + pick.unit() * 1.4) {
    const int kind = static_cast<int>(pick.unit() * 3);
    const double amp = 0.4 + 0.6 * pick.unit();
    const int notes = 2 + static_cast<int>(pick.unit() * 4);
    double at = t;
    for (int k = 0; k < notes; ++k) {
      if (kind == 0) {
        chirp(at, 0.07, 4800 + 400 * pick.next(), 3000, amp, 0);
        at += 0.11;
      } else if (kind == 1) {
        chirp(at, 0.16, 2600, 2700, amp * 0.8, 0);
        chirp(at + 0.18, 0.2, 3500, 3300, amp * 0.8, 0);
        at += 0.5;
        k += 1;
      } else {
        chirp(at, 0.35, 4100, 3900, amp * 0.6, 28);
        at += 0.45;
        k += 2;
      }
    }
    t = std::max(t, at - 0.6);
  }
  return out;
}

}  // namespace

const std::vector<VoiceEntry>& loopVoices() {
  static const std::vector<VoiceEntry> kVoices = {
      {{"engine", "hum"}, true, engine}, {{"skid", "squeal"}, true, skid}, {{"gravel"}, true, gravel},
      {{"rain", "noise"}, true, rain},   {{"wind"}, true, wind},          {{"birds"}, true, birds}};
  return kVoices;
}

}  // namespace rl::synth
