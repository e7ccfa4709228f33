// What may sit at the store's name besides a store: nothing at all, an empty file, a store with
// objects of its own, something that is no file. Each is named once; none hangs the start.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "pref_test_support.h"
#include "engine/prefs/pref_store.h"
#include "platform/prefs.h"

namespace rl {
namespace {

TEST(PrefOddFileTest, AZeroByteFileIsANewInstallSaidOnce) {
  test::TempFolder folder;
  test::writeBytes(folder.prefsFile(), "");
  test::LogLines log;
  {
    auto store = openPrefStore(folder.path(), log.sink());
    EXPECT_TRUE(store->persistent());
    EXPECT_TRUE(store->keys().empty());
    store->setInt("z2", 2);
  }
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], "Preference store: " + folder.prefsFile() + " is empty; starting as a new install");
  log.lines.clear();
  auto store = openPrefStore(folder.path(), log.sink());
  EXPECT_EQ(store->getInt("z2"), 2);
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  EXPECT_FALSE(std::filesystem::exists(folder.prefsFile() + ".corrupt-1"));
}

TEST(PrefOddFileTest, AStoreWithATriggerKeepsItsValuesAndNamesWhatItFound) {
  test::TempFolder folder;
  {
    auto store = openPrefStore(folder.path(), nullptr);
    store->setInt("z2", 5);
    store->setFloat("HOME", 77.25f);
  }
  test::runSql(folder.prefsFile(),
               "CREATE TABLE audit(k); CREATE TRIGGER keep AFTER INSERT ON prefs BEGIN "
               "INSERT INTO audit VALUES(new.key); END;");
  test::LogLines log;
  auto store = openPrefStore(folder.path(), log.sink());
  EXPECT_TRUE(store->persistent());
  EXPECT_EQ(store->getInt("z2"), 5);
  EXPECT_EQ(store->getFloat("HOME"), 77.25f);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("it holds other objects beside the preference table (\"table audit\", \"trigger keep\")"),
            std::string::npos)
      << log.lines[0];
  EXPECT_NE(log.lines[0].find("carried its 2 saved values over into a new file"), std::string::npos) << log.lines[0];
  // The new file has the table alone: a save runs no trigger and the next start is quiet.
  store->setInt("z2", 6);
  store.reset();
  log.lines.clear();
  auto reopened = openPrefStore(folder.path(), log.sink());
  EXPECT_EQ(reopened->getInt("z2"), 6);
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

// No file at all at the store's name: the start goes on in memory at once, and nothing there
// is touched or moved.
TEST(PrefOddFileTest, SomethingThatIsNoFileIsLeftAsItIsAndTheStartGoesOn) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    const char* why;
  };
  const Case cases[] = {
      {"Pipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, " is not a regular file"},
      {"PipeAsItsJournal",
       [](const std::string& p) {
         openPrefStore(std::filesystem::path(p).parent_path().string(), nullptr)->setInt("z2", 1);
         ASSERT_EQ(mkfifo((p + "-wal").c_str(), 0600), 0);
       },
       "-wal is not a regular file"},
      {"LinkToADevice", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }, " is not a regular file"},
      {"Folder", [](const std::string& p) { std::filesystem::create_directory(p); }, " is not a regular file"},
      {"Huge", [](const std::string& p) { test::writeBytes(p, "x"); ASSERT_EQ(truncate(p.c_str(), 300l << 20), 0); },
       " is larger than 256 MB"},
  };
  auto namesIn = [](const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    c.make(folder.prefsFile());
    const auto names = namesIn(folder.path());
    // In a child, so that a hang fails the test instead of stalling it.
    const test::ChildOutput child = test::runInChild([&] {
      test::LogLines log;
      auto store = openPrefStore(folder.path(), log.sink());
      store->setInt("z2", 3);
      std::string out = std::to_string(store->persistent()) + " " + std::to_string(store->getInt("z2")) + "\n";
      for (const std::string& l : log.lines) out += l + "\n";
      return out;
    }, 10);
    ASSERT_FALSE(child.failed) << child.text;
    EXPECT_EQ(child.text.rfind("0 3\n", 0), 0u) << child.text;
    EXPECT_NE(child.text.find("Preference store error: cannot use " + folder.prefsFile() + ": " + folder.prefsFile() + c.why),
              std::string::npos)
        << child.text;
    EXPECT_NE(child.text.find("progress is kept in memory for this run only"), std::string::npos) << child.text;
    EXPECT_EQ(namesIn(folder.path()), names);
  }
}

}  // namespace
}  // namespace rl
