// Cost of the tween step: 10,000 running tweens advanced by one frame, as
// one tween on each of 10,000 objects and as four tweens of different kinds
// on each of 2,500 objects. Reports nanoseconds per tween.
#include <benchmark/benchmark.h>

#include <string>

#include "app/backends.h"
#include "engine/world.h"
#include "platform/fadable.h"
#include "platform/tween.h"

namespace {

using namespace rl;

constexpr int kTweens = 10000;

class BenchSprite : public Component, public Fadable {
 public:
  float a = 1;
  float alpha() const override { return a; }
  void setAlpha(float v) override { a = v; }
};

// Long ping-pong tweens so that every one is still running in every frame.
const TweenArgs kArgs{.time = 3, .ease = EaseType::EaseInOutQuad, .loop = LoopType::PingPong};

void reportPerTween(benchmark::State& state) {
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kTweens);
  state.counters["per_tween"] =
      benchmark::Counter(kTweens, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_OneMoveOnEachObject(benchmark::State& state) {
  app::installBackends();  // the worlds of the game step physics too
  World world;
  for (int i = 0; i < kTweens; ++i)
    Tween::moveTo(*world.createObject("Panel" + std::to_string(i)), Vec3(float(i), 1, 2), kArgs);
  world.step(1.0f / 60);
  for (auto _ : state) world.step(1.0f / 60);
  reportPerTween(state);
}
BENCHMARK(BM_OneMoveOnEachObject)->Unit(benchmark::kMicrosecond);

void BM_FourKindsOnEachObject(benchmark::State& state) {
  app::installBackends();  // the worlds of the game step physics too
  World world;
  for (int i = 0; i < kTweens / 4; ++i) {
    GameObject* go = world.createObject("Button" + std::to_string(i));
    go->addComponent<BenchSprite>();
    Tween::moveTo(*go, {.x = float(i), .time = kArgs.time, .ease = kArgs.ease, .loop = kArgs.loop});
    Tween::scaleTo(*go, Vec3(2), kArgs);
    Tween::scaleAdd(*go, {.x = 0.1f, .y = 0.1f, .time = kArgs.time, .ease = kArgs.ease, .loop = kArgs.loop});
    Tween::fadeTo(*go, 0, kArgs);
  }
  world.step(1.0f / 60);
  for (auto _ : state) world.step(1.0f / 60);
  reportPerTween(state);
}
BENCHMARK(BM_FourKindsOnEachObject)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
