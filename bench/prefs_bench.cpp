// What one saved preference write costs the frame that makes it: the time until the call
// returns with the change committed to the file, per write, as median and tail.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/world.h"
#include "game/register_all.h"
#include "platform/prefs.h"
#include "progression/achievement_handler.h"
#include "state/game_save_data.h"

namespace {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "rl-prefs-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) m_path = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
  }
  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
};

double percentile(std::vector<double>& samples, double fraction) {
  const auto at = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
  const auto nth = samples.begin() + static_cast<std::ptrdiff_t>(at);
  std::nth_element(samples.begin(), nth, samples.end());
  return samples[at];
}

// `write` makes one change that differs from the stored value, as the game's writes do.
template <typename Write>
void measureWrites(benchmark::State& state, Write write) {
  TempFolder folder;
  std::string problem;
  auto store = rl::openPrefStore(folder.path(), [&](const std::string& line) { problem = line; });
  if (!store->persistent()) {
    state.SkipWithError(("no saved store: " + problem).c_str());
    return;
  }
  std::vector<double> micros;
  int i = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    write(*store, ++i);
    const auto end = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  if (micros.empty()) return;
  state.counters["median_us"] = percentile(micros, 0.5);
  state.counters["p99_us"] = percentile(micros, 0.99);
  state.counters["max_us"] = *std::max_element(micros.begin(), micros.end());
}

// A diamond picked up: the score float written again.
void BM_DurableFloatWrite(benchmark::State& state) {
  measureWrites(state, [](rl::PrefStore& s, int i) { s.setFloat("z1", static_cast<float>(i)); });
}
BENCHMARK(BM_DurableFloatWrite)->Iterations(5000)->Unit(benchmark::kMicrosecond);

// Settings and unlock flags spread over many keys.
void BM_DurableIntWriteManyKeys(benchmark::State& state) {
  // The keys are made before timing, so only the store's work is measured.
  std::vector<std::string> keys;
  for (int k = 0; k < 50; ++k) keys.push_back(std::string("c").append(std::to_string(k)));
  measureWrites(state, [&keys](rl::PrefStore& s, int i) { s.setInt(keys[static_cast<size_t>(i % 50)], i); });
}
BENCHMARK(BM_DurableIntWriteManyKeys)->Iterations(5000)->Unit(benchmark::kMicrosecond);

// The stay's distance stored while a vehicle drives at 100 km/h: each iteration is one frame's
// bookkeeping after the drive (a check, and every 0.1 km one saved write). The counters give the
// frames that wrote and what such a frame cost.
void BM_DrivingDistanceStore(benchmark::State& state) {
  TempFolder folder;
  auto store = rl::openPrefStore(folder.path(), nullptr);
  if (!store->persistent()) {
    state.SkipWithError("no saved store");
    return;
  }
  rl::Prefs::setStore(store.get());
  game::registerAll();
  {
    rl::World world{rl::WorldConfig{}};
    auto* handler = world.createObject("Achievements")->addComponent<AchievementHandler>();
    const float dt = 1.0f / 60.0f;
    world.step(dt);
    const float metresPerFrame = 100.0f / 3.6f * dt;
    std::vector<double> writing;
    std::vector<double> all;
    for (auto _ : state) {
      const float before = rl::Prefs::getFloat(GameSaveData::prefs_driven);
      const auto start = std::chrono::steady_clock::now();
      handler->DistanceDriven(metresPerFrame);
      handler->lateUpdate();
      const auto end = std::chrono::steady_clock::now();
      const double us = std::chrono::duration<double, std::micro>(end - start).count();
      all.push_back(us);
      if (rl::Prefs::getFloat(GameSaveData::prefs_driven) != before) writing.push_back(us);
    }
    state.counters["frame_median_us"] = percentile(all, 0.5);
    state.counters["frame_max_us"] = *std::max_element(all.begin(), all.end());
    state.counters["writes"] = static_cast<double>(writing.size());
    if (!writing.empty()) {
      state.counters["write_median_us"] = percentile(writing, 0.5);
      state.counters["write_max_us"] = *std::max_element(writing.begin(), writing.end());
    }
    world.shutdown();
  }
  rl::Prefs::setStore(nullptr);
}
BENCHMARK(BM_DrivingDistanceStore)->Iterations(60 * 60 * 5)->Unit(benchmark::kMicrosecond);

// Reads come from memory.
void BM_CachedRead(benchmark::State& state) {
  auto store = rl::makeMemoryPrefStore();
  store->setInt("z2", 4);
  for (auto _ : state) benchmark::DoNotOptimize(store->getInt("z2"));
}
BENCHMARK(BM_CachedRead);

}  // namespace

BENCHMARK_MAIN();
