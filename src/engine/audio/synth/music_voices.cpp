#include <algorithm>
#include <cmath>

#include "engine/audio/synth/voices.h"

namespace rl::synth {

namespace {

// Notes are written into a loop buffer; a note still ringing at the end
// carries on at the start, so the loop has no seam.
class Score {
 public:
  Score(double seconds, int bars) : m_out(sampleCount(seconds), 0.0f), m_beat(seconds / (bars * 4.0)) {}
  double beat() const { return m_beat; }
  Samples take() { return std::move(m_out); }

  template <class F>
  void note(double startBeat, double seconds, F&& voice) {
    if (m_out.empty()) return;
    const auto first = static_cast<size_t>(std::llround(startBeat * m_beat * kRate));
    const size_t count = std::min(sampleCount(seconds), m_out.size());
    for (size_t j = 0; j < count; ++j) m_out[(first + j) % m_out.size()] += static_cast<float>(voice(double(j) / kRate));
  }

  // A held chord of soft detuned saws through a low-pass, swelling in and out.
  void pad(double startBeat, double beats, std::initializer_list<double> freqs, double amp) {
    const double dur = beats * m_beat;
    Biquad tone = Biquad::lowpass(1100, 0.7);
    double phases[8] = {};
    const std::vector<double> f(freqs);
    note(startBeat, dur + 0.4, [&](double t) {
      double v = 0;
      for (size_t k = 0; k < f.size() && k < 4; ++k)
        for (int d = 0; d < 2; ++d) {
          double& ph = phases[k * 2 + d];
          ph += f[k] * (d ? 1.004 : 0.996) / kRate;
          ph -= std::floor(ph);
          v += ph * 2 - 1;
        }
      const double env = std::min({1.0, t / 0.25, std::max(0.0, (dur + 0.4 - t) / 0.4)});
      return tone.run(v) * env * amp;
    });
  }
  void pluckNote(double startBeat, double freq, double amp, double decay = 7) {
    note(startBeat, 0.6, [&](double t) { return pluck(t, freq, decay) * amp; });
  }
  void bass(double startBeat, double beats, double freq, double amp) {
    const double dur = beats * m_beat;
    note(startBeat, dur, [&](double t) {
      const double env = std::min({1.0, t / 0.01, (dur - t) / 0.03}) * std::exp(-t * 2.5);
      return (sine(t, freq) + 0.35 * sine(t, freq * 2) + 0.1 * sine(t, freq * 3)) * env * amp;
    });
  }
  void kick(double startBeat, double amp) {
    note(startBeat, 0.35, [&](double t) {
      return std::sin(2 * kPi * (45 * t + 75 * (1 - std::exp(-t * 30)) / 30)) * std::exp(-t * 9) * amp;
    });
  }
  void snare(double startBeat, double amp) {
    Biquad band = Biquad::bandpass(1800, 0.8);
    note(startBeat, 0.2, [&](double t) { return (band.run(m_noise.next()) * 1.6 + sine(t, 190) * 0.4) * std::exp(-t * 20) * amp; });
  }
  void hat(double startBeat, double amp) {
    Biquad high = Biquad::highpass(6000, 0.7);
    note(startBeat, 0.06, [&](double t) { return high.run(m_noise.next()) * std::exp(-t * 70) * amp; });
  }

 private:
  Samples m_out;
  double m_beat;
  Noise m_noise{606};
};

double hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// The menu: an easy four-bar round of C, G, A minor and F, a pad under a
// plucked arpeggio, a soft kick and off-beat hats.
Samples menuTune(double seconds, const SoundParams&) {
  Score s(seconds, 4);
  const int chords[4][3] = {{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}};
  const int arp[8] = {0, 1, 2, 1, 0, 2, 1, 2};
  for (int bar = 0; bar < 4; ++bar) {
    const auto& c = chords[bar];
    // The tune is carried by the plucked line a phone's speaker plays well; the low end only underpins it.
    s.pad(bar * 4, 4, {hz(c[0] - 12), hz(c[1] - 12), hz(c[2] - 12)}, 0.06);
    s.bass(bar * 4, 2, hz(c[0] - 24), 0.25);
    s.bass(bar * 4 + 2.5, 1.5, hz(c[0] - 24), 0.18);
    for (int k = 0; k < 8; ++k) s.pluckNote(bar * 4 + k * 0.5, hz(c[arp[k]] + (k >= 4 ? 12 : 0)), k % 2 ? 0.24 : 0.32, 6);
    s.kick(bar * 4, 0.4);
    s.kick(bar * 4 + 2, 0.3);
    for (int k = 0; k < 4; ++k) s.hat(bar * 4 + k + 0.5, 0.12);
  }
  return s.take();
}

// The drive: a driving A minor round (A minor, F, C, G), eighth-note bass
// jumping octaves, a kick on every beat, snare on two and four, a short
// pentatonic riff over the first and third bars.
Samples driveTune(double seconds, const SoundParams&) {
  Score s(seconds, 4);
  const int roots[4] = {45, 41, 48, 43};
  const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}};
  const int riff[8] = {69, 72, 74, 76, 74, 72, 69, 67};
  for (int bar = 0; bar < 4; ++bar) {
    const auto& c = chords[bar];
    s.pad(bar * 4, 4, {hz(c[0] - 12), hz(c[1] - 12), hz(c[2] - 12)}, 0.06);
    for (int k = 0; k < 8; ++k) s.bass(bar * 4 + k * 0.5, 0.45, hz(roots[bar] + (k % 2 ? 12 : 0)), 0.22);
    for (int k = 0; k < 4; ++k) s.kick(bar * 4 + k, 0.45);
    s.snare(bar * 4 + 1, 0.3);
    s.snare(bar * 4 + 3, 0.3);
    for (int k = 0; k < 8; ++k) s.hat(bar * 4 + k * 0.5 + 0.25, k % 2 ? 0.1 : 0.07);
    if (bar % 2 == 0)
      for (int k = 0; k < 8; ++k) s.pluckNote(bar * 4 + k * 0.5, hz(riff[k]), 0.24, 5);
  }
  return s.take();
}

}  // namespace

const std::vector<VoiceEntry>& musicVoices() {
  static const std::vector<VoiceEntry> kVoices = {{{"menu_tune"}, true, menuTune}, {{"drive_tune"}, true, driveTune}};
  return kVoices;
}

}  // namespace rl::synth
