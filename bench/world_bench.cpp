// The open world in mode "Traffic", headless, with the player driving: one
// frame (game logic, tweens, physics and the draw gather; no drawing) as
// median and tail, with the traffic as the scene has it and with copies of it
// spread over the map up to 56, 224 and 896 vehicles; and the scene load with
// the frames after it, which must not stall now that the load builds the physics shapes.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench_samples.h"
#include "temp_folder.h"
#include "engine/world.h"
#include "game/register_all.h"
#include "platform/engine/resources.h"
#include "platform/pathmover.h"
#include "platform/prefs.h"
#include "platform/virtual_input.h"
#include "state/static_variables.h"

#ifndef RL_DEFAULT_ASSET_ROOT
#define RL_DEFAULT_ASSET_ROOT "assets"
#endif

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A world with the game's classes, as a drive in mode "Traffic" has them: with an in-memory
// store, or with the store saved in a folder of its own.
struct TrafficWorld {
  explicit TrafficWorld(bool savedStore = false) {
    if (savedStore) store = rl::openPrefStore(folder.path(), nullptr);
    rl::Prefs::setStore(store.get());
    StaticVariables::sv_gameModeSelected = "Traffic";
    StaticVariables::sv_tutorialSeen = true;
    StaticVariables::sv_btnController = true;
    rl::WorldConfig config;
    config.assetRoot = RL_DEFAULT_ASSET_ROOT;
    world = std::make_unique<rl::World>(config);
  }
  ~TrafficWorld() {
    world.reset();
    rl::Prefs::setStore(nullptr);
  }
  // Full throttle with a slow weave, so the vehicle covers ground and turns.
  void drive() {
    rl::VirtualInput::setAxis("Vertical", 1.0f);
    rl::VirtualInput::setAxis("Horizontal", 0.6f * std::sin(float(frame++) * 0.01f));
  }
  bench::TempFolder folder;
  std::unique_ptr<rl::PrefStore> store = rl::makeMemoryPrefStore();
  std::unique_ptr<rl::World> world;
  int frame = 0;
};

// Each copy of a traffic vehicle drives a copy of its route moved by a step of a square grid,
// so the copies spread over the map as a busy world's traffic would, never on top of one
// another. The originals keep their place in the grid.
constexpr float kCopySpacing = 12;

// Copies of the traffic vehicles, one set to each cell of the grid in turn, until there are
// `vehicles` in all (the last set may be cut short).
std::string spreadTraffic(rl::World& world, int vehicles) {
  rl::GameObject* group = world.find("TrafficVehicles");
  if (!group) return "no TrafficVehicles in \"Traffic\"";
  std::vector<rl::GameObject*> originals;
  for (rl::Transform* c : group->transform().children()) originals.push_back(&c->gameObject());
  if (originals.empty()) return "no traffic vehicles in \"Traffic\"";
  const int sets = (vehicles + static_cast<int>(originals.size()) - 1) / static_cast<int>(originals.size());
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(sets))));
  int count = static_cast<int>(originals.size());
  for (int cell = 0; cell < side * side && count < vehicles; ++cell) {
    const rl::Vec3 offset(float(cell % side - side / 2) * kCopySpacing, 0, float(cell / side - side / 2) * kCopySpacing);
    if (offset == rl::Vec3(0)) continue;
    for (rl::GameObject* o : originals) {
      if (count == vehicles) break;
      auto* mover = o->getComponent<rl::PathMover>();
      if (!mover || !mover->path) return "traffic vehicle '" + o->name() + "' has no path";
      rl::Transform& route = *mover->path;
      rl::GameObject* movedRoute =
          rl::instantiate(route.gameObject(), route.position() + offset, route.rotation(), route.parent());
      rl::GameObject* copy = rl::instantiate(*o, &group->transform());
      copy->getComponent<rl::PathMover>()->path = &movedRoute->transform();
      ++count;
    }
  }
  return {};
}

// Frames of the open world with its own traffic, or with copies of it up to `vehicles`.
void frames(benchmark::State& state, int vehicles) {
  TrafficWorld t;
  if (std::string err = t.world->loadSceneNow("Traffic").error(); !err.empty()) {
    state.SkipWithError(err.c_str());
    return;
  }
  if (vehicles > 0)
    if (std::string err = spreadTraffic(*t.world, vehicles); !err.empty()) {
      state.SkipWithError(err.c_str());
      return;
    }
  for (int f = 0; f < 60; ++f) {
    t.drive();
    t.world->step(kFrame);
  }
  state.counters["vehicles"] = double(t.world->find("TrafficVehicles")->transform().childCount());
  bench::Samples us("us", 1e6);
  for (auto _ : state) {
    t.drive();
    us.time([&] { t.world->step(kFrame); });
  }
  us.report(state);
}

void BM_TrafficFrame(benchmark::State& state) { frames(state, 0); }
BENCHMARK(BM_TrafficFrame)->Iterations(3000)->Repetitions(bench::kRepetitions);

// The traffic copied to 56, 224 and 896 vehicles: how the frame grows with it.
void BM_HeavyTrafficFrame(benchmark::State& state) { frames(state, static_cast<int>(state.range(0))); }
BENCHMARK(BM_HeavyTrafficFrame)->Arg(56)->Arg(224)->Arg(896)->Iterations(600)->Repetitions(bench::kRepetitions);

// The scenes a drive loads, by mode.
const char* const kDrivingScenes[] = {"Traffic", "FreeRoam", "CheckPoint"};
// Frames watched after a load: two seconds of driving, past every first-frame start and the
// first physics contacts.
constexpr int kFramesAfterLoad = 120;

// A drive as the game starts one: a fresh world with a saved store opens "LoadingScene" with the
// mode's scene to load next; the frame that hands over is the load, then every frame after it
// (with its own CPU time, so a frame stretched by other work on a shared machine shows as such).
void BM_SceneLoad(benchmark::State& state) {
  const char* scene = kDrivingScenes[state.range(0)];
  state.SetLabel(scene);
  bench::Samples load("load_ms", 1e3), after("first_frames_ms", 1e3);
  int worstFrame = 0;
  double worstOfAll = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto t = std::make_unique<TrafficWorld>(true);
    StaticVariables::sv_gameModeSelected = scene;
    StaticVariables::sv_LoadScene = scene;
    if (std::string err = t->world->loadSceneNow("LoadingScene").error(); !err.empty()) {
      state.SkipWithError(err.c_str());
      return;
    }
    state.ResumeTiming();
    // The loading screen shows for a few frames (or seconds) before it hands over.
    for (int f = 0; f < 600 && t->world->activeSceneName() != scene; ++f) {
      t->drive();
      const auto a = std::chrono::steady_clock::now();
      t->world->step(kFrame);
      if (t->world->activeSceneName() == scene)
        load.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count());
    }
    if (t->world->activeSceneName() != scene) {
      state.SkipWithError("the loading screen never handed over");
      return;
    }
    for (int f = 0; f < kFramesAfterLoad; ++f) {
      t->drive();
      after.timeOnThread([&] { t->world->step(kFrame); });
      if (after.lastSeconds() > worstOfAll) {
        worstOfAll = after.lastSeconds();
        worstFrame = f + 1;
      }
    }
    state.PauseTiming();
    t.reset();
    state.ResumeTiming();
  }
  load.report(state);
  after.report(state);
  state.counters["worst_frame_number"] = worstFrame;
}
BENCHMARK(BM_SceneLoad)->DenseRange(0, 2)->Iterations(5)->Repetitions(bench::kRepetitions)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  game::registerAll();
  return bench::run(argc, argv);
}
