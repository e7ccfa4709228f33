// A game killed at any moment keeps every change whose call had returned.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>

#include "pref_test_support.h"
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
    if (write(report, &round, sizeof round) != sizeof round) _exit(4);
  }
}

TEST(PrefDurabilityTest, EveryReturnedChangeSurvivesAKill) {
  test::TempFolder folder;
  // Kills at different depths of the journal; by the last one the journal has been folded into
  // the file during the writes.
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

}  // namespace
}  // namespace rl
