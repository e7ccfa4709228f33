// Progress survives every way a run ends: a signal is an orderly quit that stores the drive, a
// kill loses at most a bounded stretch of it, and no report written at the end can abort it.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/headless_loop.h"
#include "app/options.h"
#include "engine/world.h"
#include "game/register_all.h"
#include "engine/prefs/pref_store.h"
#include "platform/prefs.h"
#include "prefs/pref_test_support.h"
#include "progression/achievement_handler.h"
#include "state/game_save_data.h"
#include "state/static_variables.h"
#include "support/driving_game.h"

namespace rl {
namespace {

namespace fs = std::filesystem;

TEST(RunEndTest, EachStopSignalEndsTheGameAsAQuitThatStoresTheDrive) {
  std::mt19937 rng(16);
  int signalled = 0, lost = 0;
  for (const int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(strsignal(sig));
    // On a loaded machine the signal can come before the vehicle has moved at all; a drive of
    // nothing proves nothing, so that run is made again with a longer drive before the signal.
    float stored = 0, atQuit = 0;
    for (int attempt = 1; attempt <= 4 && stored == 0 && atQuit == 0; ++attempt) {
      test::TempFolder dir;
      const pid_t pid = test::startDrivingGame(dir, {"--headless"});
      ASSERT_GT(pid, 0);
      ASSERT_TRUE(test::waitForDrive(dir));
      const int waitMs = std::uniform_int_distribution<int>(100, 400)(rng) * attempt * attempt;
      std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
      kill(pid, sig);
      int status = 0;
      ASSERT_EQ(waitpid(pid, &status, 0), pid);
      ++signalled;
      ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself: " << status;
      EXPECT_EQ(WEXITSTATUS(status), 128 + sig);
      EXPECT_NE(test::readBytes(dir.file("log.txt")).find("the game quits as asked"), std::string::npos);
      // The state is written once every component was told: it shows the stored total, which
      // is all of the drive.
      const auto state = nlohmann::json::parse(test::readBytes(dir.file("state.json")), nullptr, false);
      ASSERT_TRUE(state.is_object());
      atQuit = state["prefs"].value(GameSaveData::prefs_driven, 0.0f);
      auto store = openPrefStore(dir.file("data"), nullptr);
      stored = store->getFloat(GameSaveData::prefs_driven);
      EXPECT_EQ(stored, atQuit);
    }
    EXPECT_GT(stored, 0.0f);
    lost += stored == atQuit && stored > 0 ? 0 : 1;
  }
  std::printf("stop signals sent to a driving game: %d; drives lost: %d\n", signalled, lost);
}

// A child drives a stay's distance into a saved store frame by frame, reporting the running
// total after each frame; it is killed at a random frame. What the store holds may lag the last
// report by the bound of the periodic store, no more.
TEST(RunEndTest, AKilledStayLosesAtMostABoundedDrive) {
  struct Pace {
    const char* name;
    float metresPerSecond;
    float boundKm;  // 0.1 km, or 10 s of driving when that is less
  };
  const Pace paces[] = {{"Fast", 30, 0.1f}, {"Crawl", 2, 0.02f}};
  std::mt19937 rng(2026);
  int kills = 0, overBound = 0;
  float worstKm = 0;
  for (const Pace& pace : paces) {
    SCOPED_TRACE(pace.name);
    test::TempFolder data;
    for (int k = 0; k < 10; ++k) {
      int fds[2];
      ASSERT_EQ(pipe(fds), 0);
      test::ChildProcess child([&] {
        close(fds[0]);
        game::registerAll();
        auto store = openPrefStore(data.path(), nullptr);
        rl::setPrefStore(store.get());
        World world{WorldConfig{}};
        auto* handler = world.createObject("Achievements")->addComponent<AchievementHandler>();
        const float dt = 1.0f / 60.0f;
        for (;;) {
          handler->DistanceDriven(pace.metresPerSecond * dt);
          world.step(dt);
          const float total = handler->mf_achvDist;
          if (write(fds[1], &total, sizeof total) != sizeof total) return 4;
        }
      });
      close(fds[1]);
      const int frames = std::uniform_int_distribution<int>(100, 3000)(rng);
      float last = 0, total = 0;
      for (int f = 0; f < frames && read(fds[0], &total, sizeof total) == sizeof total; ++f) last = total;
      child.kill();
      while (read(fds[0], &total, sizeof total) == sizeof total) last = total;
      close(fds[0]);
      child.wait();
      ++kills;
      auto store = openPrefStore(data.path(), nullptr);
      const float stored = store->getFloat(GameSaveData::prefs_driven);
      const float lostKm = last - stored;
      worstKm = std::max(worstKm, lostKm);
      // One frame in flight at the kill may have added its few metres after the last report.
      EXPECT_LE(lostKm, pace.boundKm + 0.001f) << "stored " << stored << " of " << last;
      EXPECT_GE(lostKm, -0.001f);
      overBound += lostKm > pace.boundKm + 0.001f ? 1 : 0;
    }
  }
  std::printf("kills of a driving stay: %d; over the bound: %d; most distance lost: %.1f m\n", kills, overBound,
              worstKm * 1000);
}

// Bytes that are not UTF-8, stored once or given with --set, never stop the run from writing
// its state or from storing its progress.
TEST(RunEndTest, TheStateRecordWritesAnyBytes) {
  test::TempFolder data;
  {
    auto store = openPrefStore(data.path(), nullptr);
    store->setString("note", std::string("bad \xff\xfe byte"));
    store->setString(std::string("key \xc3"), "x");
    store->setFloat(GameSaveData::prefs_driven, 12.5f);
  }
  const test::ChildOutput child = test::runInChild([&] {
    const app::ParseResult parsed = app::parseOptions(
        {"--headless", "--quiet", "--scene", "Traffic", "--data-dir", data.path(), "--frames", "30", "--set",
         std::string("sv_levelName=Level\x80\x81"), "--state", data.file("state.json")});
    if (!parsed.error.empty()) return parsed.error;
    return "exit " + std::to_string(app::runHeadless(parsed.options));
  }, 60);
  ASSERT_FALSE(child.failed) << child.text;
  EXPECT_EQ(child.text, "exit 0");
  const auto state = nlohmann::json::parse(test::readBytes(data.file("state.json")), nullptr, false);
  ASSERT_TRUE(state.is_object());
  EXPECT_EQ(state["state"]["sv_levelName"], "Level\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(state["prefs"]["note"], "bad \xEF\xBF\xBD\xEF\xBF\xBD byte");
  auto store = openPrefStore(data.path(), nullptr);
  EXPECT_EQ(store->getString("note"), std::string("bad \xff\xfe byte"));
  EXPECT_GE(store->getFloat(GameSaveData::prefs_driven), 12.5f);
}

}  // namespace
}  // namespace rl
