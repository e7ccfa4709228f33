/*
 * Computes short sounds sample by sample and stores them as 16-bit mono WAV files. A kind is
 * looked up in the voices() table, whose entries pair several names with one function; make()
 * calls that function for each sample and then fades, clamps and scales the result. The noise
 * generator carries its state from one sample to the next, so samples have to be made in order
 * from the start. writeWav is a separate step that takes the finished samples.
 */
#include "sound_synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>

namespace artgen {

namespace {

constexpr double kPi = 3.14159265358979;

// A small seeded generator: generated sounds are the same on every build.
struct Noise {
  uint32_t state = 12345;
  double low = 0;  // the rain's filtered noise
  double next() {
    // The multiplication is meant to wrap at 32 bits. The upper 24 bits then map to a value from
    // -1 up to, but not including, 1.
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / double(1 << 24) * 2 - 1;
  }
};

double note(double t, double freq) { return std::sin(2 * kPi * freq * t); }
// A plucked note: quick attack, exponential fall.
double pluck(double t, double freq, double decay) {
  // Silence before the note begins lets callers stagger notes by passing t minus a delay; without
  // it the exponential would grow for negative times.
  if (t < 0) return 0;
  const double attack = std::min(1.0, t / 0.005);
  return attack * std::exp(-t * decay) * (note(t, freq) + 0.3 * note(t, freq * 2) + 0.1 * note(t, freq * 3));
}

using Voice = std::function<double(double t, double len, Noise& n)>;

double jingle(double t, double len, Noise&) {
  // A rising major arpeggio ending on a held chord.
  const double f[] = {523.25, 659.25, 783.99, 1046.5};
  // Short sounds squeeze the notes together: at 0.6 seconds the step is 0.1, so the last note
  // starts halfway and still has time to ring.
  const double step = std::min(0.15, len / 6);
  double v = 0;
  for (int i = 0; i < 4; ++i) v += pluck(t - i * step, f[i], i == 3 ? 2.5 : 6);
  return v * 0.4;
}

double fail(double t, double len, Noise&) {
  // Two falling tones.
  const double half = len / 2;
  const double f = t < half ? 392 - 60 * t / half : 311 - 80 * (t - half) / half;
  // fmod restarts the envelope in the second half. It is at zero there, which hides the jump in
  // frequency between the two tones.
  const double env = std::exp(-3 * std::fmod(t, half) / half) * std::min(1.0, std::fmod(t, half) / 0.01);
  return env * (note(t, f) + 0.5 * std::sin(2 * kPi * f * 0.5 * t)) * 0.45;
}

double ding(double t, double, Noise&) { return pluck(t, 1318.5, 5) * 0.5 + pluck(t, 1975.5, 8) * 0.2; }

double chime(double t, double len, Noise&) {
  const double step = std::min(0.08, len / 5);
  return (pluck(t, 1567.98, 5) + pluck(t - step, 2093, 5) + pluck(t - 2 * step, 2637, 4)) * 0.3;
}

double thud(double t, double, Noise& n) {
  const double env = std::exp(-t * 18);
  return env * (std::sin(2 * kPi * (60 + 80 * std::exp(-t * 30)) * t) * 0.8 + n.next() * 0.25 * std::exp(-t * 40));
}

double click(double t, double, Noise& n) { return std::exp(-t * 400) * (n.next() * 0.5 + note(t, 2200) * 0.5); }

double rain(double t, double len, Noise& n) {
  // Soft noise with random drops; fades at the ends so the loop joins quietly.
  n.low = n.low * 0.85 + n.next() * 0.15;
  // About one sample in 1300 passes the threshold, and only then is a second number drawn for the
  // drop's strength.
  const double drop = n.next() > 0.9985 ? n.next() : 0;
  const double edgeFade = std::min({1.0, t / 0.05, (len - t) / 0.05});
  // The fade at the ends stops at 0.7 of full volume.
  return (n.low * 0.6 + drop * 0.5) * std::max(0.7, edgeFade);
}

double engine(double t, double len, Noise& n) {
  // Whole cycles over the length, so a looped hum has no click.
  auto whole = [&](double f) { return std::max(1.0, std::round(f * len)) / len; };
  // Rounds to a whole number of cycles, at least one: over 0.5 seconds 27.5 Hz would make 13.75
  // cycles, so 14 are used, which is 28 Hz.
  const double f = whole(55);
  const double firing = 0.5 + 0.5 * std::sin(2 * kPi * whole(27.5) * t);
  return (note(t, f) * 0.5 + note(t, whole(110)) * 0.3 * firing + note(t, whole(165)) * 0.15) * 0.6 +
         n.next() * 0.03;
}

const std::vector<std::pair<std::vector<std::string>, Voice>>& voices() {
  static const std::vector<std::pair<std::vector<std::string>, Voice>> kVoices = {
      {{"jingle", "win"}, jingle}, {{"fail", "lose"}, fail},    {{"ding", "checkpoint"}, ding},
      {{"chime", "diamond"}, chime}, {{"thud", "hit"}, thud},   {{"click", "button"}, click},
      {{"rain", "noise"}, rain},   {{"engine", "hum"}, engine}};
  return kVoices;
}

}  // namespace

const std::vector<std::string>& SoundSynth::kinds() {
  static const std::vector<std::string> kNames = [] {
    std::vector<std::string> out;
    for (auto& [names, voice] : voices()) out.insert(out.end(), names.begin(), names.end());
    return out;
  }();
  return kNames;
}

// An unknown kind gives nothing, while a length of zero or less gives an empty list of samples, so
// the two cases can be told apart.
std::optional<std::vector<int16_t>> SoundSynth::make(const std::string& kind, double seconds) {
  const Voice* voice = nullptr;
  for (auto& [names, v] : voices())
    if (std::find(names.begin(), names.end(), kind) != names.end()) voice = &v;
  if (!voice) return std::nullopt;
  const size_t count = static_cast<size_t>(std::llround(std::max(0.0, seconds) * kSampleRate));
  std::vector<int16_t> out(count);
  Noise noise;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // A short fade out keeps every sound from ending in a click.
    const double tail = std::min(1.0, (seconds - t) / 0.01);
    // Voices add several tones and may pass 1, hence the clamp. Scaling by 32000 then stays within
    // the 16-bit limit of 32767.
    const double v = std::clamp((*voice)(t, seconds, noise) * tail, -1.0, 1.0);
    out[i] = static_cast<int16_t>(std::lround(v * 32000));
  }
  return out;
}

bool writeWav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  // Writes the lowest byte first, as WAV requires, whatever the byte order of the machine.
  auto u32 = [&](uint32_t v) {
    const char b[4] = {char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24 & 0xff)};
    out.write(b, 4);
  };
  auto u16 = [&](uint16_t v) {
    const char b[2] = {char(v & 0xff), char(v >> 8 & 0xff)};
    out.write(b, 2);
  };
  const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8 for
  // the data header. For 1000 samples that is 36 + 2000 = 2036.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<uint32_t>(sampleRate));
  // Bytes per second: one channel of two bytes per sample.
  u32(static_cast<uint32_t>(sampleRate * 2));
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (int16_t s : samples) u16(static_cast<uint16_t>(s));
  return static_cast<bool>(out);
}

}  // namespace artgen
