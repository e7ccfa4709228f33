// Reading a scene file of N objects in one flat list, and of N objects each the
// parent of the next (refused past the depth limit), for growing N: a step from
// linear to quadratic time shows in the complexity fit.
#include <string>

#include "bench_samples.h"
#include "engine/world.h"

namespace {

std::string flatList(int n, bool chained) {
  std::string text = R"({"objects":[)";
  for (int i = 1; i <= n; ++i) {
    if (i > 1) text += ',';
    text += R"({"id":)" + std::to_string(i) + R"(,"name":"o)" + std::to_string(i) + '"';
    if (chained && i > 1) text += R"(,"parent":)" + std::to_string(i - 1);
    text += '}';
  }
  return text + "]}";
}

void load(benchmark::State& state, bool chained) {
  const int n = static_cast<int>(state.range(0));
  rl::World world;
  world.addScene("Bench", flatList(n, chained));
  bench::Samples ms("ms", 1e3);
  for (auto _ : state) ms.time([&] { world.loadSceneNow("Bench"); });
  ms.report(state);
  state.SetComplexityN(n);
}

void BM_LoadFlat(benchmark::State& state) { load(state, false); }
BENCHMARK(BM_LoadFlat)->RangeMultiplier(4)->Range(2000, 32000)->Repetitions(bench::kRepetitions)->Unit(benchmark::kMillisecond)->Complexity();
void BM_LoadChained(benchmark::State& state) { load(state, true); }
BENCHMARK(BM_LoadChained)->RangeMultiplier(4)->Range(2000, 32000)->Repetitions(bench::kRepetitions)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

int main(int argc, char** argv) { return bench::run(argc, argv); }
