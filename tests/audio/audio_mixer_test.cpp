// The engine's mixer: a voice at a speed, gliding changes, fades instead of
// clicks, the master volume, and the limiter that holds any sum below full
// scale.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "support/listening.h"

namespace rl {
namespace {

constexpr int kRate = 22050;

ClipData tone(double hz, double seconds, float level, bool loops = true) {
  auto c = std::make_shared<ClipSamples>();
  c->rate = kRate;
  c->loops = loops;
  c->samples.resize(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < c->samples.size(); ++i) c->samples[i] = level * static_cast<float>(std::sin(2 * M_PI * hz * i / kRate));
  return c;
}

MixCommand start(const std::string& key, ClipData clip, float volume, float pitch = 1, bool loop = true) {
  MixCommand c;
  c.key = key;
  c.clip = std::move(clip);
  c.volume = volume;
  c.pitch = pitch;
  c.loop = loop;
  return c;
}

MixCommand change(const std::string& key, float volume, float pitch) {
  MixCommand c;
  c.kind = MixCommand::Kind::Change;
  c.key = key;
  c.volume = volume;
  c.pitch = pitch;
  return c;
}

std::vector<float> render(AudioMixer& m, double seconds) {
  std::vector<float> out(static_cast<size_t>(seconds * kRate));
  m.render(out.data(), out.size());
  return out;
}

float biggestStep(const std::vector<float>& s) {
  float most = 0;
  for (size_t i = 1; i < s.size(); ++i) most = std::max(most, std::fabs(s[i] - s[i - 1]));
  return most;
}

TEST(AudioMixer, APitchPlaysFasterAndHigher) {
  AudioMixer m(kRate, 1);
  m.apply(start("engine", tone(100, 1, 0.5f), 1, 2));
  EXPECT_NEAR(test::pitchOf(render(m, 0.5), kRate, 50, 400), 200, 4);
  m.apply(change("engine", 1, 0.5f));
  render(m, 0.05);  // the glide
  EXPECT_NEAR(test::pitchOf(render(m, 0.5), kRate, 25, 400), 50, 2);
  // A clip played once at twice the speed is over in half its length.
  AudioMixer once(kRate, 1);
  once.apply(start("", tone(100, 1, 0.5f, false), 1, 2, false));
  render(once, 0.49);
  EXPECT_EQ(once.voices(), 1u);
  render(once, 0.02);
  EXPECT_EQ(once.voices(), 0u);
  // Started 0.9 s into a clip of a second, it has a tenth of a second left; a loop wraps round.
  AudioMixer late(kRate, 1);
  MixCommand near = start("", tone(100, 1, 0.5f, false), 1, 1, false);
  near.from = 0.9f;
  late.apply(near);
  MixCommand round = start("loop", tone(100, 1, 0.5f), 1);
  round.from = 2.5f;
  late.apply(round);
  render(late, 0.09);
  EXPECT_EQ(late.voices(), 2u);
  render(late, 0.02);
  EXPECT_EQ(late.voices(), 1u);
}

// Turning a loud voice off, down or up, or the master down, never jumps the
// wave by more than it moves on its own from sample to sample.
TEST(AudioMixer, ChangesAndStopsGlideInsteadOfClicking) {
  const auto clip = tone(220, 1, 0.8f);
  struct Case {
    const char* name;
    void (*act)(AudioMixer&);
  };
  const Case cases[] = {
      {"stop", [](AudioMixer& m) {
         MixCommand c;
         c.kind = MixCommand::Kind::Stop;
         c.key = "a";
         m.apply(c);
       }},
      {"volume down", [](AudioMixer& m) { m.apply(change("a", 0, 1)); }},
      {"master off", [](AudioMixer& m) { m.setMaster(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioMixer m(kRate, 1);
    m.apply(start("a", clip, 1));
    const auto before = render(m, 0.2);
    c.act(m);
    const auto after = render(m, 0.2);
    EXPECT_LE(biggestStep(after), biggestStep(before) * 1.01f);
    EXPECT_LT(test::peakOf({after.end() - 100, after.end()}), 1e-3f) << "silent once the glide is over";
  }
  AudioMixer gone(kRate, 1);
  gone.apply(start("a", clip, 1));
  render(gone, 0.1);
  MixCommand stop;
  stop.kind = MixCommand::Kind::Stop;
  stop.key = "a";
  gone.apply(stop);
  render(gone, 0.2);
  EXPECT_EQ(gone.voices(), 0u) << "a stopped voice goes once it has faded";
}

// Ten loud voices in step add up to far over full scale: what comes out is
// held under the ceiling, and a quiet sum passes untouched.
TEST(AudioMixer, TheLimiterHoldsAnySumBelowFullScale) {
  AudioMixer loud(kRate, 2);
  for (int i = 0; i < 10; ++i) loud.apply(start("v" + std::to_string(i), tone(110, 1, 0.9f), 1));
  std::vector<float> out(kRate * 2);
  loud.render(out.data(), kRate);
  EXPECT_GT(loud.peakBeforeLimiter(), 8.0f);
  EXPECT_LE(test::peakOf(out), AudioMixer::kCeiling);
  EXPECT_GT(loud.limitedSamples(), 0u);
  for (size_t i = 0; i < out.size(); i += 2) ASSERT_EQ(out[i], out[i + 1]) << "both channels carry the mono mix";

  AudioMixer quiet(kRate, 1);
  quiet.apply(start("a", tone(110, 1, 0.5f), 1));
  const auto q = render(quiet, 0.5);
  EXPECT_NEAR(test::peakOf(q), 0.5f, 0.01f);
  EXPECT_EQ(quiet.limitedSamples(), 0u);
}

TEST(AudioMixer, TheFirstMasterVolumeHoldsFromTheFirstSample) {
  AudioMixer m(kRate, 1);
  m.apply(start("music", tone(220, 1, 0.8f), 1));
  m.setMaster(0);
  EXPECT_EQ(test::peakOf(render(m, 0.1)), 0.0f) << "a muted start is silent from its first sample";
}

}  // namespace
}  // namespace rl
