// The whole game under random input for a bounded time, every scene in turn. RL_SOAK_FRAMES
// sets the length (the suite plays a short run; `./run soak` a long one), RL_SOAK_SEED
// replays a run frame for frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "prefs/pref_test_support.h"
#include "soak/soak_run.h"

namespace rl::test {
namespace {

long envLong(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atol(v) : fallback;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;  // freed memory is held back, so resident memory tells nothing
#else
constexpr bool kSanitized = false;
#endif

TEST(Soak, EverySceneUnderRandomInputKeepsEveryRule) {
  TempFolder data;
  SoakConfig config;
  config.frames = envLong("RL_SOAK_FRAMES", 6000);
  config.seed = static_cast<uint32_t>(envLong("RL_SOAK_SEED", 20240601));
  config.assetRoot = std::getenv("RL_ASSETS") ? std::getenv("RL_ASSETS") : RL_SOURCE_DIR "/assets";
  config.dataFolder = data.path();
  config.checkMemory = !kSanitized;
  std::printf("soak seed %u (RL_SOAK_SEED=%u RL_SOAK_FRAMES=%ld replays this run)\n", config.seed, config.seed,
              config.frames);
  SoakReport report;
  {
    SoakRun run(config);
    report = run.run();
  }
  std::printf("%s", report.summary().c_str());
  EXPECT_EQ(report.breakCount, 0) << report.summary();
  EXPECT_EQ(report.frames, config.frames);
}

// The printed seed is all it takes to see a failure again: the same seed plays the same run.
TEST(Soak, TheSameSeedPlaysTheSameRun) {
  auto play = [] {
    TempFolder data;
    SoakConfig config;
    config.frames = 900;
    config.seed = 7;
    config.assetRoot = std::getenv("RL_ASSETS") ? std::getenv("RL_ASSETS") : RL_SOURCE_DIR "/assets";
    config.dataFolder = data.path();
    config.checkMemory = false;
    SoakRun run(config);
    const SoakReport r = run.run();
    std::string digest;
    for (const auto& [scene, n] : r.scenes) digest += scene + "=" + std::to_string(n) + ",";
    for (const auto& [kind, n] : r.actions) digest += kind + "=" + std::to_string(n) + ",";
    for (const auto& [line, n] : r.errorLines) digest += line + "=" + std::to_string(n) + ",";
    return digest + std::to_string(r.breakCount) + "|" + run.stateDigest();
  };
  EXPECT_EQ(play(), play());
}

}  // namespace
}  // namespace rl::test
