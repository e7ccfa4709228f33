// One frame of N objects with one trivial behaviour each, beside a plain loop
// of virtual calls over the same components: nanoseconds per update.
#include <memory>
#include <vector>

#include "bench_samples.h"
#include "engine/world.h"

namespace {

volatile int g_sink = 0;

class Spinner : public rl::Component {
 public:
  int counter = 0;
  // Out of line so both loops pay a real call.
  __attribute__((noinline)) void update() override { counter += 1; }
  void onDestroy() override { g_sink = g_sink + counter; }
};

__attribute__((noinline)) void plainLoop(const std::vector<rl::Component*>& all) {
  for (rl::Component* c : all) c->update();
}

void BM_ComponentUpdate(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  rl::World world;
  for (int i = 0; i < n; ++i) world.createObject("o")->addComponent<Spinner>();
  world.step(1.0f / 60.0f);  // starts run, hooks settle
  bench::Samples ns("ns", 1e9, n);
  for (auto _ : state) ns.time([&] { world.step(1.0f / 60.0f); });
  ns.report(state);
}
BENCHMARK(BM_ComponentUpdate)->Arg(1000)->Arg(10000)->Repetitions(bench::kRepetitions);

// Baseline: the same components called directly through a vector.
void BM_PlainVirtualLoop(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  rl::World world;
  std::vector<rl::Component*> plain;
  for (int i = 0; i < n; ++i) plain.push_back(world.createObject("o")->addComponent<Spinner>());
  bench::Samples ns("ns", 1e9, n);
  for (auto _ : state) ns.time([&] { plainLoop(plain); });
  ns.report(state);
}
BENCHMARK(BM_PlainVirtualLoop)->Arg(1000)->Arg(10000)->Repetitions(bench::kRepetitions);

}  // namespace

int main(int argc, char** argv) { return bench::run(argc, argv); }
