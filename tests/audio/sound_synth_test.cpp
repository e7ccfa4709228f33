// The game's sound generator: every kind makes a sound of its length at the
// same level, the same way on every run; loops join without a click; an
// engine turns at the rate it is described with.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/sound_description.h"
#include "engine/audio/synth/sound_synth.h"
#include "support/listening.h"

namespace rl {
namespace {

TEST(SoundSynth, EveryKindMakesItsLengthAtOneLevelAndTheSameEveryTime) {
  for (const std::string& kind : SoundSynth::kinds()) {
    SCOPED_TRACE(kind);
    const auto a = SoundSynth::make(kind, 0.5), b = SoundSynth::make(kind, 0.5);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->size(), synth::sampleCount(0.5));
    EXPECT_EQ(*a, *b);
    EXPECT_NEAR(test::peakOf(*a), 0.9f, 1e-4f) << "every sound leaves the same headroom";
    for (float v : *a) ASSERT_TRUE(std::isfinite(v));
  }
  EXPECT_FALSE(SoundSynth::make("trumpet", 1));
  EXPECT_EQ(SoundSynth::make("engine", 1e9)->size(), synth::sampleCount(SoundSynth::kLongest)) << "capped";
  EXPECT_TRUE(SoundSynth::make("ding", -1)->empty());
}

// A loop's end runs into its start as smoothly as its samples run into each
// other: the step across the seam is no bigger than the biggest step inside.
TEST(SoundSynth, LoopsJoinWithoutAClick) {
  for (const std::string& kind : SoundSynth::kinds()) {
    if (!SoundSynth::loops(kind)) continue;
    SCOPED_TRACE(kind);
    const auto s = *SoundSynth::make(kind, 1.0);
    float biggest = 0;
    for (size_t i = 1; i < s.size(); ++i) biggest = std::max(biggest, std::fabs(s[i] - s[i - 1]));
    EXPECT_LE(std::fabs(s.front() - s.back()), biggest);
  }
  EXPECT_TRUE(SoundSynth::loops("engine"));
  EXPECT_FALSE(SoundSynth::loops("chime"));
}

// Four cylinders fire twice a turn: at 1500 rpm the note repeats 50 times a
// second, at 3000 rpm 100 times.
TEST(SoundSynth, AnEngineFiresAtItsRate) {
  for (double rpm : {1500.0, 3000.0}) {
    SoundParams p;
    p.values = {{"rpm", rpm}, {"cylinders", 4}, {"rough", 0}};
    const auto s = *SoundSynth::make("engine", 0.48, p);
    EXPECT_NEAR(test::pitchOf(s, synth::kRate, 30, 140), rpm / 30, rpm / 30 * 0.03) << rpm;
  }
}

TEST(SoundDescription, NamesWhatIsWrongWithAnEntry) {
  struct Case {
    const char* json;
    const char* error;  // "" for a good entry
  };
  const Case cases[] = {
      {R"({"kind": "engine", "seconds": 0.48, "rpm": 1500})", ""},
      {R"({"kind": "engine"})", "expected {\"kind\": name, \"seconds\": length above 0 and up to 120}"},
      {R"({"kind": "engine", "seconds": 0})", "expected {\"kind\": name, \"seconds\": length above 0 and up to 120}"},
      {R"({"kind": "engine", "seconds": 1, "rpm": "fast"})", "\"rpm\" must be a number"},
      {R"(2.5)", "expected {\"kind\": name, \"seconds\": length above 0 and up to 120}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    SoundDescription d;
    EXPECT_EQ(readSoundDescription(nlohmann::json::parse(c.json), d), c.error);
  }
  SoundDescription d;
  EXPECT_EQ(readSoundDescription(nlohmann::json::parse(R"({"kind": "trumpet", "seconds": 1})"), d).rfind("unknown kind 'trumpet' (known: ", 0), 0u);
  ASSERT_EQ(readSoundDescription(nlohmann::json::parse(R"({"kind": "engine", "seconds": 0.48, "rpm": 1500})"), d), "");
  EXPECT_EQ(d.params.get("rpm", 0), 1500);
}

}  // namespace
}  // namespace rl
