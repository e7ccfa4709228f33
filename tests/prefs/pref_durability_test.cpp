// A game killed at any moment keeps every change whose call had returned.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "pref_test_support.h"
#include "engine/prefs/pref_store.h"
#include "platform/prefs.h"

namespace rl {
namespace {

std::string text(std::int32_t round) { return "round " + std::to_string(round) + " '\""; }

// One round of changes of every kind; the round's number goes to `report` after all returned.
[[noreturn]] void writeUntilKilled(const std::string& folder, int report) {
  auto store = openPrefStore(folder, nullptr);
  if (!store->persistent()) _exit(3);
  for (std::int32_t round = 0;; ++round) {
    const std::string n = std::to_string(round);
    store->setInt("i" + n, round);
    store->setFloat("f" + n, static_cast<float>(round) + 0.25f);
    store->setString("s" + n, text(round));
    store->setString("gone" + n, "x");
    store->deleteKey("gone" + n);
    store->setInt("count", round);
    // As a scene load or a pause would, now and then.
    if (round % 300 == 299) store->foldJournal();
    if (write(report, &round, sizeof round) != sizeof round) _exit(4);
  }
}

TEST(PrefDurabilityTest, EveryReturnedChangeSurvivesAKill) {
  test::TempFolder folder;
  // Kills at different depths of the journal; by the last one the journal has been folded into
  // the file between the writes.
  for (const std::int32_t killAfter : {1, 60, 900}) {
    SCOPED_TRACE("killed after round " + std::to_string(killAfter));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    test::ChildProcess writer([&] {
      close(fds[0]);
      writeUntilKilled(folder.path(), fds[1]);
      return 0;
    });
    close(fds[1]);
    ASSERT_TRUE(writer.started());
    std::int32_t last = -1;
    std::int32_t round = 0;
    while (last < killAfter && read(fds[0], &round, sizeof round) == sizeof round) last = round;
    writer.kill();
    // Rounds reported before the kill landed.
    while (read(fds[0], &round, sizeof round) == sizeof round) last = round;
    close(fds[0]);
    const int status = writer.wait();
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
    ASSERT_GE(last, killAfter);

    test::LogLines log;
    auto store = openPrefStore(folder.path(), log.sink());
    ASSERT_TRUE(store->persistent());
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    int wrong = 0;
    for (std::int32_t r = 0; r <= last && wrong < 5; ++r) {
      const std::string n = std::to_string(r);
      const bool ok = store->getInt("i" + n) == r &&
                      store->getFloat("f" + n) == static_cast<float>(r) + 0.25f &&
                      store->getString("s" + n) == text(r) && !store->hasKey("gone" + n);
      EXPECT_TRUE(ok) << "round " << r << " of " << last;
      wrong += ok ? 0 : 1;
    }
    // The round in flight at the kill may or may not have landed.
    const int count = store->getInt("count");
    EXPECT_TRUE(count == last || count == last + 1) << count << " after " << last;
    store->deleteAll();
  }
}

// A game's progress, as the many-kills test writes it: each round raises every total and
// leaves a key of its own, and the round's number goes to `report` once all of it returned.
// Every run goes on from the count the store holds.
[[noreturn]] void playUntilKilled(const std::string& folder, int report) {
  auto store = openPrefStore(folder, nullptr);
  if (!store->persistent()) _exit(3);
  const std::string big(20000, 'd');
  for (std::int32_t round = store->getInt("count") + 1;; ++round) {
    const std::string n = std::to_string(round);
    store->setInt("r" + n, round);
    store->setInt("z2", round);                              // highest unlocked level
    store->setFloat("z1", static_cast<float>(round) * 0.5f);  // diamond score
    store->setFloat("HOME", static_cast<float>(round) / 4);   // distance driven
    store->setString("gone" + n, "x");
    store->deleteKey("gone" + n);
    // Now and then a large value, so that the journal fills and is folded mid-run.
    if (round % 16 == 0) store->setString("big", big + n);
    store->setInt("count", round);
    if (round % 200 == 0) store->foldJournal();  // a scene load or a pause
    if (write(report, &round, sizeof round) != sizeof round) _exit(4);
  }
}

// When the kill comes: a quarter of them at a random time from the start, so that they land
// while the store opens; the rest a random time after a random number of rounds, up to far
// enough for the journal to be folded into the file mid-run.
struct KillMoment {
  std::int32_t afterRounds = 0;  // rounds reported before the clock starts; 0: from the start
  std::chrono::microseconds delay{0};
};

KillMoment killMoment(std::mt19937& rng) {
  auto upTo = [&](int n) { return std::uniform_int_distribution<int>(0, n)(rng); };
  if (upTo(3) == 0) return {0, std::chrono::microseconds(upTo(30000))};
  const int rounds = upTo(3) == 0 ? 300 + upTo(1500) : 1 + upTo(150);
  return {rounds, std::chrono::microseconds(upTo(500))};
}

int envOr(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

// RL_KILLS sets the number of kills, RL_KILL_SEED replays a run.
TEST(PrefDurabilityTest, ManyKillsAtRandomMomentsLoseNoReturnedWrite) {
  const int kills = envOr("RL_KILLS", 60);
  const unsigned seed = static_cast<unsigned>(
      envOr("RL_KILL_SEED", static_cast<int>(std::random_device{}() & 0x7fffffff)));
  std::printf("kill test seed %u (RL_KILL_SEED=%u replays it), %d kills\n", seed, seed, kills);
  std::mt19937 rng(seed);
  test::TempFolder folder;
  std::int32_t confirmed = 0;  // every round up to this one returned before some kill
  int survived = 0, withNewRounds = 0;
  for (int k = 0; k < kills; ++k) {
    SCOPED_TRACE("kill " + std::to_string(k + 1) + " of seed " + std::to_string(seed));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    test::ChildProcess writer([&] {
      close(fds[0]);
      playUntilKilled(folder.path(), fds[1]);
      return 0;
    });
    close(fds[1]);
    ASSERT_TRUE(writer.started());
    const KillMoment moment = killMoment(rng);
    std::int32_t last = confirmed;
    std::int32_t round = 0;
    // Reads reports until the moment comes, so that the pipe never fills and stalls the writer.
    bool alive = true;
    for (std::int32_t seen = 0; alive && seen < moment.afterRounds; ++seen) {
      alive = read(fds[0], &round, sizeof round) == sizeof round;
      if (alive) last = round;
    }
    const auto deadline = std::chrono::steady_clock::now() + moment.delay;
    while (alive) {
      const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      pollfd p{fds[0], POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left.count() / 1000)) <= 0) continue;
      alive = read(fds[0], &round, sizeof round) == sizeof round;
      if (alive) last = round;
    }
    writer.kill();
    while (read(fds[0], &round, sizeof round) == sizeof round) last = round;
    close(fds[0]);
    const int status = writer.wait();
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;

    test::LogLines log;
    auto store = openPrefStore(folder.path(), log.sink());
    ASSERT_TRUE(store->persistent());
    // A kill before the very first file was laid out leaves it empty: a new install, said so.
    if (last == 0 && log.lines.size() == 1 && log.lines[0].ends_with(" is empty; starting as a new install")) log.lines.clear();
    ASSERT_TRUE(log.lines.empty()) << log.lines.front();
    int wrong = 0;
    for (std::int32_t r = 1; r <= last && wrong < 5; ++r) {
      const std::string n = std::to_string(r);
      const bool ok = store->getInt("r" + n) == r && !store->hasKey("gone" + n);
      EXPECT_TRUE(ok) << "round " << r << " of " << last;
      wrong += ok ? 0 : 1;
    }
    // The round in flight at the kill may have landed in part; the totals never fall back.
    const int count = store->getInt("count");
    EXPECT_TRUE(count == last || count == last + 1) << count << " after " << last;
    EXPECT_GE(store->getInt("z2"), last);
    EXPECT_GE(store->getFloat("z1"), static_cast<float>(last) * 0.5f);
    EXPECT_GE(store->getFloat("HOME"), static_cast<float>(last) / 4);
    if (::testing::Test::HasFailure()) break;
    ++survived;
    withNewRounds += last > confirmed ? 1 : 0;
    confirmed = std::max(last, count);
  }
  std::printf("kills survived with no lost write: %d of %d (%d after new rounds; %d rounds confirmed)\n",
              survived, kills, withNewRounds, confirmed);
}

}  // namespace
}  // namespace rl
