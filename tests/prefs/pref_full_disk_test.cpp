// A file that stops taking changes (a full disk): every kind of change waits in memory, reads
// give it at once, and once space is back the first fold or change saves them all, an erase of
// every key before the writes after it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>

#include "engine/prefs/pref_store.h"
#include "platform/prefs.h"
#include "pref_test_support.h"

namespace rl {
namespace {

// Runs `changes` on a store in a child whose files cannot grow, then lets them grow again and
// folds; the store is never closed, so only the fold can have saved what waited. Reports whether
// anything waited before and after the fold.
std::string underAFullDisk(const test::TempFolder& folder, const std::function<void(PrefStore&)>& changes) {
  const test::ChildOutput child = test::runInChild([&] {
    PrefStore* store = openPrefStore(folder.path(), nullptr).release();
    struct stat db {}, wal {};
    stat(folder.prefsFile().c_str(), &db);
    stat((folder.prefsFile() + "-wal").c_str(), &wal);
    rlimit size{};
    getrlimit(RLIMIT_FSIZE, &size);
    const rlim_t roomy = size.rlim_cur;
    size.rlim_cur = static_cast<rlim_t>(std::max(db.st_size, wal.st_size));
    signal(SIGXFSZ, SIG_IGN);
    if (setrlimit(RLIMIT_FSIZE, &size) != 0) return std::string("no limit");
    changes(*store);
    std::ostringstream out;
    out << "held " << store->savingHeldBack();
    size.rlim_cur = roomy;
    if (setrlimit(RLIMIT_FSIZE, &size) != 0) return std::string("no room");
    store->foldJournal();
    out << " then " << store->savingHeldBack();
    return out.str();
  });
  return child.failed ? "the child failed: " + child.text : child.text;
}

std::string big(char c) { return std::string(4000, c); }

TEST(PrefFullDiskTest, EveryKindOfChangeWaitsAndIsSavedOnceSpaceIsBack) {
  struct Row {
    const char* name;
    std::function<void(PrefStore&)> changes;
    std::vector<std::pair<std::string, std::string>> after;  // key, string ("" for missing)
  };
  const Row rows[] = {
      {"writes, a rewrite and a delete",
       [](PrefStore& s) {
         for (char c = 'a'; c <= 'h'; ++c) s.setString(std::string(1, c), big(c));
         s.setString("a", "rewritten");
         s.deleteKey("kept");
       },
       {{"a", "rewritten"}, {"h", big('h')}, {"kept", ""}, {"other", "there"}}},
      {"an erase of every key, then writes",
       [](PrefStore& s) {
         for (char c = 'a'; c <= 'h'; ++c) s.setString(std::string(1, c), big(c));
         s.deleteAll();
         s.setString("fresh", big('f'));
       },
       {{"a", ""}, {"kept", ""}, {"other", ""}, {"fresh", big('f')}}},
      {"a best run",
       [](PrefStore& s) {
         for (char c = 'a'; c <= 'h'; ++c) s.setString(std::string(1, c), big(c));
         s.setBestRun("Level3", big('r'));
       },
       {{"h", big('h')}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    test::TempFolder folder;
    {
      auto store = openPrefStore(folder.path(), nullptr);
      store->setString("kept", "there");
      store->setString("other", "there");
    }
    EXPECT_EQ(underAFullDisk(folder, r.changes), "held 1 then 0");
    auto store = openPrefStore(folder.path(), nullptr);
    for (const auto& [key, value] : r.after) {
      EXPECT_EQ(store->hasKey(key), !value.empty()) << key;
      EXPECT_EQ(store->getString(key), value) << key;
    }
    if (std::string(r.name) == "a best run") {
      EXPECT_EQ(store->bestRun("Level3"), big('r'));
    }
  }
}

// Reads give what waits at once; the log hears once each time the file stops taking changes,
// and once when what waited is saved.
TEST(PrefFullDiskTest, ReadsGiveTheWaitingValuesAndTheLogHearsOnceAnOutage) {
  test::TempFolder folder;
  { openPrefStore(folder.path(), nullptr)->setString("kept", "there"); }
  const test::ChildOutput child = test::runInChild([&] {
    std::vector<std::string> log;
    PrefStore* store = openPrefStore(folder.path(), [&](const std::string& l) { log.push_back(l); }).release();
    struct stat db {};
    stat(folder.prefsFile().c_str(), &db);
    rlimit size{};
    getrlimit(RLIMIT_FSIZE, &size);
    const rlim_t roomy = size.rlim_cur;
    size.rlim_cur = static_cast<rlim_t>(db.st_size);
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &size);
    for (int i = 0; i < 50; ++i) store->setString("k" + std::to_string(i), big('k'));
    std::ostringstream out;
    out << "reads " << (store->getString("k49") == big('k')) << " lines " << log.size();
    size.rlim_cur = roomy;
    setrlimit(RLIMIT_FSIZE, &size);
    store->setInt("next", 1);
    out << " after " << log.size() << " held " << store->savingHeldBack();
    // A second outage is heard of again.
    size.rlim_cur = static_cast<rlim_t>(db.st_size);
    setrlimit(RLIMIT_FSIZE, &size);
    for (int i = 0; i < 50; ++i) store->setString("m" + std::to_string(i), big('m'));
    out << " again " << log.size();
    return out.str();
  });
  ASSERT_FALSE(child.failed) << child.text;
  EXPECT_EQ(child.text, "reads 1 lines 1 after 2 held 0 again 3");
  auto store = openPrefStore(folder.path(), nullptr);
  EXPECT_EQ(store->getString("k49"), big('k'));
  EXPECT_EQ(store->getInt("next"), 1);
}

}  // namespace
}  // namespace rl
