// The open world in mode "Traffic", headless, 3,000 frames with the player
// driving: milliseconds of one frame (game logic, tweens and physics; no
// drawing) as median and 99th percentile, and the time to load the scene.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/backends.h"
#include "engine/world.h"
#include "game/register_all.h"
#include "platform/prefs.h"
#include "platform/virtual_input.h"
#include "state/static_variables.h"

#ifndef RL_DEFAULT_ASSET_ROOT
#define RL_DEFAULT_ASSET_ROOT "assets"
#endif

int main() {
  app::installBackends();
  using Clock = std::chrono::steady_clock;
  game::registerAll();
  auto store = rl::makeMemoryPrefStore();
  rl::Prefs::setStore(store.get());
  StaticVariables::sv_gameModeSelected = "Traffic";
  StaticVariables::sv_tutorialSeen = true;
  StaticVariables::sv_btnController = true;

  rl::WorldConfig config;
  config.assetRoot = RL_DEFAULT_ASSET_ROOT;
  rl::World world(config);
  const auto t0 = Clock::now();
  const std::string err = world.loadSceneNow("Traffic");
  const double loadMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  if (!err.empty()) {
    std::fprintf(stderr, "world_bench: %s\n", err.c_str());
    return 1;
  }

  std::vector<double> frames;
  frames.reserve(3000);
  for (int f = 0; f < 3000; ++f) {
    // Full throttle with a slow weave, so the vehicle covers ground and turns.
    rl::VirtualInput::setAxis("Vertical", 1.0f);
    rl::VirtualInput::setAxis("Horizontal", 0.6f * std::sin(f * 0.01f));
    const auto a = Clock::now();
    world.step(1.0f / 60.0f);
    frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
  }
  std::printf("first frames:");
  for (int f = 0; f < 5; ++f) std::printf(" %.3f", frames[f]);
  std::printf(" ms\n");
  std::vector<double> sorted = frames;
  std::sort(sorted.begin(), sorted.end());
  std::printf("Traffic, 3000 frames driving: frame %.3f ms median, %.3f ms p99; scene load %.1f ms; %zu objects\n",
              sorted[sorted.size() / 2], sorted[sorted.size() * 99 / 100], loadMs, world.objectCount());
  rl::Prefs::setStore(nullptr);
  return 0;
}
