// The game's sound: making every sound sounds.json describes (what a window
// or a page does, one sound a frame, from the start), and mixing one frame of a
// drive (engine, tyres, music, wind and birds, a one-shot) as the device
// thread does, beside a bare loop that only adds the same voices' samples:
// milliseconds for the making, microseconds per frame for the mix.
#include <string>
#include <vector>

#include "bench_samples.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_service.h"
#include "engine/world.h"

namespace {

using namespace rl;

void BM_MakeEverySound(benchmark::State& state) {
  bench::Samples all("ms", 1e3), one("one_ms", 1e3);
  for (auto _ : state) {
    World world(WorldConfig{.assetRoot = std::string(RL_SOURCE_DIR) + "/assets"});
    ClipBank& bank = world.service<AudioService>()->clips();
    all.time([&] {
      bool more = true;
      while (more) one.time([&] { more = bank.prepareNext().has_value(); });
    });
  }
  all.report(state);
  // The frame that makes the longest sound (a music loop) is the one a player could feel.
  one.report(state);
}
BENCHMARK(BM_MakeEverySound)->Iterations(5)->Repetitions(bench::kRepetitions);

// The clips of a drive, at their scene volumes, gliding pitch on the engine.
const std::vector<std::pair<const char*, float>> kDrive = {
    {"engine_car01", 0.3f}, {"engine_car01_high", 0.3f}, {"tyre_skid", 0.4f}, {"tyre_gravel", 0.2f},
    {"drive_music", 0.2f},  {"ambience_wind", 0.18f},    {"ambience_birds", 0.14f}, {"diamond", 1.0f}};

std::vector<MixCommand> driveVoices(ClipBank& bank) {
  std::vector<MixCommand> out;
  for (const auto& [clip, volume] : kDrive) {
    MixCommand c;
    c.key = clip;
    c.clip = bank.samples(clip);
    c.volume = volume;
    c.loop = true;
    out.push_back(c);
  }
  return out;
}

constexpr size_t kFrame = 44100 / 60;  // one frame of the desktop's device, stereo

void BM_MixADriveFrame(benchmark::State& state) {
  World world(WorldConfig{.assetRoot = std::string(RL_SOURCE_DIR) + "/assets"});
  AudioMixer mixer(44100, 2);
  for (const MixCommand& c : driveVoices(world.service<AudioService>()->clips())) mixer.apply(c);
  std::vector<float> out(kFrame * 2);
  bench::Samples us("us", 1e6);
  float pitch = 0.6f;
  for (auto _ : state) {
    MixCommand change;
    change.kind = MixCommand::Kind::Change;
    change.key = "engine_car01";
    change.volume = 0.3f;
    change.pitch = pitch = pitch > 3.5f ? 0.6f : pitch + 0.01f;
    mixer.apply(change);
    us.time([&] { mixer.render(out.data(), kFrame); });
    benchmark::DoNotOptimize(out.data());
  }
  us.report(state);
}
BENCHMARK(BM_MixADriveFrame)->Iterations(2000)->Repetitions(bench::kRepetitions);

// Baseline: the same voices' samples added into one frame, no speed, glide or limiter.
void BM_BareSampleSum(benchmark::State& state) {
  World world(WorldConfig{.assetRoot = std::string(RL_SOURCE_DIR) + "/assets"});
  std::vector<ClipData> clips;
  for (const MixCommand& c : driveVoices(world.service<AudioService>()->clips())) clips.push_back(c.clip);
  std::vector<float> out(kFrame * 2);
  size_t at = 0;
  bench::Samples us("us", 1e6);
  for (auto _ : state) {
    us.time([&] {
      std::fill(out.begin(), out.end(), 0.0f);
      for (const ClipData& c : clips)
        for (size_t i = 0; i < kFrame; ++i) out[2 * i] += c->samples[(at + i) % c->samples.size()];
      at += kFrame;
    });
    benchmark::DoNotOptimize(out.data());
  }
  us.report(state);
}
BENCHMARK(BM_BareSampleSum)->Iterations(2000)->Repetitions(bench::kRepetitions);

}  // namespace

int main(int argc, char** argv) { return bench::run(argc, argv); }
