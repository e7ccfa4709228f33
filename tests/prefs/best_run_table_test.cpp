// The best runs' table of the preference file: kept across runs and kills as every value is,
// added to a file of the layout before it, and carried over from a damaged file with the values.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <string>

#include "pref_test_support.h"
#include "engine/prefs/pref_store.h"
#include "platform/prefs.h"

namespace rl {
namespace {

// A run's bytes as the table must keep them: any bytes, NULs and high bytes too.
const std::string kRun = std::string("RLGR\x01\x00\xff run bytes ", 18) + std::string(3000, '\x7f');

TEST(BestRunTable, ARunIsKeptBesideTheValuesAndReplacedByABetterOne) {
  test::TempFolder folder;
  {
    test::LogLines log;
    auto store = openPrefStore(folder.path(), log.sink());
    ASSERT_TRUE(store->persistent());
    EXPECT_FALSE(store->bestRun("Level4"));
    store->setInt("z2", 5);
    store->setBestRun("Level4", kRun);
    store->setBestRun("Level1", "first");
    store->setBestRun("Level1", "better");
    EXPECT_TRUE(log.lines.empty());
  }
  test::LogLines log;
  auto store = openPrefStore(folder.path(), log.sink());
  EXPECT_TRUE(test::sameBytes(kRun, store->bestRun("Level4").value_or("")));
  EXPECT_EQ(store->bestRun("Level1"), "better");
  EXPECT_EQ(store->bestRunLevels(), (std::vector<std::string>{"Level1", "Level4"}));
  EXPECT_EQ(store->getInt("z2"), 5);
  // The runs are no values: they never show among the keys.
  EXPECT_EQ(store->keys(), std::vector<std::string>{"z2"});
  EXPECT_TRUE(log.lines.empty());
}

TEST(BestRunTable, AFileOfTheLayoutBeforeBestRunsKeepsItsValuesAndGainsTheTable) {
  test::TempFolder folder;
  test::runSql(folder.prefsFile(),
               "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
               "PRAGMA user_version=1; INSERT INTO prefs VALUES('z2', 7), ('z1', 15000.0);");
  {
    test::LogLines log;
    auto store = openPrefStore(folder.path(), log.sink());
    EXPECT_TRUE(log.lines.empty()) << log.lines[0];
    EXPECT_EQ(store->getInt("z2"), 7);
    EXPECT_EQ(store->getFloat("z1"), 15000.0f);
    store->setBestRun("Level6", kRun);
  }
  test::LogLines log;
  auto store = openPrefStore(folder.path(), log.sink());
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(store->getInt("z2"), 7);
  EXPECT_TRUE(test::sameBytes(kRun, store->bestRun("Level6").value_or("")));
}

// A file that fails its checks but whose rows read: its best runs go with its values into the
// new file; a best runs' table laid out otherwise is not ours, and the values still go.
TEST(BestRunTable, ADamagedFileCarriesItsBestRunsOverWithItsValues) {
  const struct {
    const char* what;
    const char* sql;
    bool runsCarried;
  } cases[] = {
      {"another object beside the tables",
       "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
       "CREATE TABLE best_runs(level TEXT PRIMARY KEY NOT NULL, run BLOB NOT NULL) WITHOUT ROWID;"
       "CREATE TABLE audit(k); PRAGMA user_version=2;"
       "INSERT INTO prefs VALUES('z2', 9); INSERT INTO best_runs VALUES('Level8', x'524c4752000102');",
       true},
      {"a best runs' table of other columns",
       "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
       "CREATE TABLE best_runs(level, run, kind); PRAGMA user_version=2;"
       "INSERT INTO prefs VALUES('z2', 9); INSERT INTO best_runs VALUES('Level8', 'x', 1);",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder folder;
    test::runSql(folder.prefsFile(), c.sql);
    {
      test::LogLines log;
      auto store = openPrefStore(folder.path(), log.sink());
      ASSERT_TRUE(store->persistent());
      ASSERT_FALSE(log.lines.empty());
      EXPECT_NE(log.lines[0].find("carried its 1 saved values"), std::string::npos) << log.lines[0];
      EXPECT_EQ(log.lines[0].find("1 best runs") != std::string::npos, c.runsCarried) << log.lines[0];
      EXPECT_EQ(store->getInt("z2"), 9);
    }
    // Carried into a sound file: the next start reads it without a word.
    test::LogLines log;
    auto store = openPrefStore(folder.path(), log.sink());
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(store->getInt("z2"), 9);
    EXPECT_EQ(store->bestRun("Level8").has_value(), c.runsCarried);
    if (c.runsCarried) {
      EXPECT_EQ(store->bestRun("Level8"), std::string("RLGR\x00\x01\x02", 7));
    }
  }
}

// A best run whose call returned is there after a kill, as every value is.
TEST(BestRunTable, AStoredBestRunSurvivesAKill) {
  test::TempFolder folder;
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  test::ChildProcess writer([&] {
    close(fds[0]);
    auto store = openPrefStore(folder.path(), nullptr);
    for (int round = 0;; ++round) {
      store->setBestRun("Level" + std::to_string(round % 10 + 1), kRun + std::to_string(round));
      if (write(fds[1], &round, sizeof round) != sizeof round) _exit(4);
    }
    return 0;
  });
  close(fds[1]);
  ASSERT_TRUE(writer.started());
  int last = -1, round = 0;
  while (last < 40 && read(fds[0], &round, sizeof round) == sizeof round) last = round;
  writer.kill();
  while (read(fds[0], &round, sizeof round) == sizeof round) last = round;
  close(fds[0]);
  ASSERT_GE(last, 40);
  auto store = openPrefStore(folder.path(), nullptr);
  ASSERT_TRUE(store->persistent());
  const std::string level = "Level" + std::to_string(last % 10 + 1);
  EXPECT_TRUE(test::sameBytes(kRun + std::to_string(last), store->bestRun(level).value_or("")));
}

}  // namespace
}  // namespace rl
