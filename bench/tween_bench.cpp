// The tween step: 10,000 running tweens advanced by one frame, as one tween on
// each of 10,000 objects and as four kinds on each of 2,500 objects, beside a
// bare loop doing the same easing and writes over plain arrays: nanoseconds
// per tween.
#include <string>
#include <vector>

#include "bench_samples.h"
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

void stepFrames(benchmark::State& state, World& world) {
  world.step(1.0f / 60);
  bench::Samples ns("ns", 1e9, kTweens);
  for (auto _ : state) ns.time([&] { world.step(1.0f / 60); });
  ns.report(state);
}

void BM_OneMoveOnEachObject(benchmark::State& state) {
  World world;
  for (int i = 0; i < kTweens; ++i)
    Tween::moveTo(*world.createObject("Panel" + std::to_string(i)), Vec3(float(i), 1, 2), kArgs);
  stepFrames(state, world);
}
BENCHMARK(BM_OneMoveOnEachObject)->Repetitions(bench::kRepetitions);

void BM_FourKindsOnEachObject(benchmark::State& state) {
  World world;
  for (int i = 0; i < kTweens / 4; ++i) {
    GameObject* go = world.createObject("Button" + std::to_string(i));
    go->addComponent<BenchSprite>();
    Tween::moveTo(*go, {.x = float(i), .time = kArgs.time, .ease = kArgs.ease, .loop = kArgs.loop});
    Tween::scaleTo(*go, Vec3(2), kArgs);
    Tween::scaleAdd(*go, {.x = 0.1f, .y = 0.1f, .time = kArgs.time, .ease = kArgs.ease, .loop = kArgs.loop});
    Tween::fadeTo(*go, 0, kArgs);
  }
  stepFrames(state, world);
}
BENCHMARK(BM_FourKindsOnEachObject)->Repetitions(bench::kRepetitions);

// Baseline: the clock, the easing and the write of each tween over plain arrays.
struct BareTween {
  Vec3 from, to;
  double elapsed = 0;
  bool backward = false;
};

__attribute__((noinline)) void bareStep(std::vector<BareTween>& tweens, std::vector<Vec3>& out, double dt) {
  for (size_t i = 0; i < tweens.size(); ++i) {
    BareTween& t = tweens[i];
    t.elapsed += dt;
    if (t.elapsed >= 3) {
      t.elapsed -= 3;
      t.backward = !t.backward;
    }
    const float f = static_cast<float>(t.elapsed / 3);
    const float e = easeCurve(EaseType::EaseInOutQuad, t.backward ? 1 - f : f);
    out[i] = t.from + (t.to - t.from) * e;
  }
}

void BM_BareTweenLoop(benchmark::State& state) {
  std::vector<BareTween> tweens(kTweens);
  std::vector<Vec3> out(kTweens);
  for (int i = 0; i < kTweens; ++i) tweens[static_cast<size_t>(i)].to = Vec3(float(i), 1, 2);
  bench::Samples ns("ns", 1e9, kTweens);
  for (auto _ : state) {
    ns.time([&] { bareStep(tweens, out, 1.0 / 60); });
    benchmark::DoNotOptimize(out.data());
  }
  ns.report(state);
}
BENCHMARK(BM_BareTweenLoop)->Repetitions(bench::kRepetitions);

}  // namespace

int main(int argc, char** argv) { return bench::run(argc, argv); }
