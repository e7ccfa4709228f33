// A damaged file whose values all read is replaced by a new file holding them; a kill at any
// moment of that leaves the damaged file (carried again at the next start) or all of its values.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/prefs/pref_database.h"
#include "pref_test_support.h"
#include "engine/prefs/pref_store.h"
#include "platform/prefs.h"

namespace rl {
namespace {

using Values = std::vector<std::pair<std::string, PrefValue>>;

// A store of `count` notes and the player's progress, with one key bent out of order: it passes
// the quick check and every row reads, but the full check fails. Gives the damaged bytes.
std::string makeReadableDamagedStore(const test::TempFolder& folder, int count) {
  {
    auto store = openPrefStore(folder.path(), nullptr);
    store->setInt("z2", 5);
    store->setFloat("HOME", 77.25f);
    store->setString("Sound", "On");
    for (int i = 1; i <= count; ++i) store->setString("note" + std::to_string(i), std::string(40, 'n'));
  }
  std::string bytes = test::readBytes(folder.prefsFile());
  const size_t at = bytes.find("note50");
  if (at != std::string::npos) bytes[at] = '&';
  return bytes;
}

// The values the damaged file holds, read as the game reads them.
Values valuesIn(const std::string& path) {
  PrefOpenResult r = PrefDatabase::readSnapshot(path);
  EXPECT_EQ(r.status, PrefOpenStatus::damaged) << r.reason;
  EXPECT_TRUE(r.readable);
  return r.values;
}

void resetFolder(const test::TempFolder& folder, const std::string& damaged) {
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove(entry.path());
  test::writeBytes(folder.prefsFile(), damaged);
}

// Values of `expected` that the store lacks or holds otherwise.
int lostValues(const PrefStore& store, const Values& expected) {
  int lost = 0;
  for (const auto& [key, value] : expected) {
    const auto held = store.value(key);
    const bool same = held && (held->index() == value.index()) &&
                      (std::holds_alternative<float>(value) && std::isnan(std::get<float>(value))
                           ? std::isnan(std::get<float>(*held))
                           : *held == value);
    lost += same ? 0 : 1;
  }
  return lost;
}

bool has(const test::TempFolder& folder, const std::string& suffix) {
  return std::filesystem::exists(folder.prefsFile() + suffix);
}

TEST(PrefCarryOverTest, KillsInsideTheCarryOverLoseNoValue) {
  test::TempFolder folder;
  const std::string damaged = makeReadableDamagedStore(folder, 3000);
  resetFolder(folder, damaged);
  const Values expected = valuesIn(folder.prefsFile());
  ASSERT_GT(expected.size(), 3000u);

  // How long an undisturbed start with the carry-over takes, to spread the kills over it.
  const auto began = std::chrono::steady_clock::now();
  { test::ChildProcess timed([&] { return openPrefStore(folder.path(), nullptr)->persistent() ? 0 : 3; }); timed.wait(); }
  const auto carryTime = std::chrono::steady_clock::now() - began;
  ASSERT_TRUE(has(folder, ".corrupt-1"));

  const int kills = 200;
  std::mt19937 rng(20261224);
  std::uniform_int_distribution<long> delay(0, std::chrono::duration_cast<std::chrono::microseconds>(carryTime).count() * 6 / 5);
  int before = 0, building = 0, complete = 0, after = 0, lost = 0, lostRuns = 0;
  for (int k = 0; k < kills; ++k) {
    SCOPED_TRACE("kill " + std::to_string(k + 1));
    resetFolder(folder, damaged);
    {
      test::ChildProcess child([&] { return openPrefStore(folder.path(), nullptr)->persistent() ? 0 : 3; });
      ASSERT_TRUE(child.started());
      std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
      child.kill();
      child.wait();
    }
    if (has(folder, ".carrying")) ++building;
    else if (has(folder, ".carried")) ++complete;
    else if (has(folder, ".corrupt-1")) ++after;
    else ++before;
    test::LogLines log;
    auto store = openPrefStore(folder.path(), log.sink());
    ASSERT_TRUE(store->persistent()) << (log.lines.empty() ? "" : log.lines.front());
    const int missing = lostValues(*store, expected);
    EXPECT_EQ(missing, 0);
    lost += missing;
    lostRuns += missing ? 1 : 0;
    // Once in place, the new file is sound: the next start says nothing.
    store.reset();
    test::LogLines again;
    EXPECT_EQ(lostValues(*openPrefStore(folder.path(), again.sink()), expected), 0);
    EXPECT_TRUE(again.lines.empty()) << again.lines.front();
  }
  std::printf("carry-over kills: %d (before it %d, while building %d, new file complete %d, after it %d); "
              "values lost %d in %d runs\n", kills, before, building, complete, after, lost, lostRuns);
  EXPECT_GT(building + complete, 0) << "no kill landed inside the carry-over";
}

// The moments a kill can leave behind, laid out by hand: each start ends with every value.
TEST(PrefCarryOverTest, EveryStateAKillLeavesEndsWithAllValues) {
  test::TempFolder folder;
  const std::string damaged = makeReadableDamagedStore(folder, 200);
  resetFolder(folder, damaged);
  const Values expected = valuesIn(folder.prefsFile());
  struct Case {
    const char* name;
    std::function<void()> leave;
    const char* says;  // a part of the first log line
  };
  const std::string file = folder.prefsFile();
  const Case cases[] = {
      {"HalfBuiltNewFile", [&] { test::writeBytes(file + ".carrying", damaged.substr(0, 5000)); }, "carried its"},
      {"CompleteNewFileBesideTheDamagedOne",
       [&] {
         ASSERT_EQ(PrefDatabase::writeNewFile(file + ".carried", expected), "");
         test::writeBytes(file + "-wal", "a journal of the damaged file");
       },
       "finished carrying the values of a damaged file into " },
      {"CompleteNewFileWithTheDamagedOneAside",
       [&] {
         ASSERT_EQ(PrefDatabase::writeNewFile(file + ".carried", expected), "");
         std::filesystem::rename(file, file + ".corrupt-1");
         test::writeBytes(file + "-wal", "a journal of the damaged file");
       },
       "finished carrying the values of a damaged file into "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetFolder(folder, damaged);
    c.leave();
    test::LogLines log;
    auto store = openPrefStore(folder.path(), log.sink());
    EXPECT_TRUE(store->persistent());
    EXPECT_EQ(lostValues(*store, expected), 0);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines[0].find(c.says), std::string::npos) << log.lines[0];
    store->setInt("z2", 6);
    store.reset();
    test::LogLines again;
    auto reopened = openPrefStore(folder.path(), again.sink());
    EXPECT_EQ(reopened->getInt("z2"), 6);
    EXPECT_TRUE(again.lines.empty()) << again.lines.front();
    // Nothing of the damaged file's journal reached the new file, and no name is left behind.
    EXPECT_FALSE(has(folder, ".carrying"));
    EXPECT_FALSE(has(folder, ".carried"));
  }
}

}  // namespace
}  // namespace rl
