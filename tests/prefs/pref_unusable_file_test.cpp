// A file that cannot be saved to is left exactly as it is; the game plays on with its values in
// memory and says so once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>

#include "pref_test_support.h"
#include "engine/prefs/pref_store.h"
#include "platform/prefs.h"

namespace rl {
namespace {

// The usual id of the unprivileged user on Linux, used below for both the group and the user.
constexpr uid_t kNobody = 65534;

// Opens the store, writes after the failure and tells what happened, one fact a line.
std::string playOn(const std::string& folder) {
  // Declared before the store, so it is destroyed after it and the sink still has its log while
  // the store closes.
  test::LogLines log;
  auto store = openPrefStore(folder, log.sink());
  std::ostringstream out;
  out << "persistent " << store->persistent() << "\n";
  out << "z2 " << store->getInt("z2") << "\n";
  store->setInt("z2", 9);
  store->setString("Sound", "Off");
  // HOME is in the file only when saveStart() ran before; in the other tests this deletes a key
  // that is not there, and hasKey gives 0 either way.
  store->deleteKey("HOME");
  out << "after " << store->getInt("z2") << " " << store->getString("Sound") << " "
      << store->hasKey("HOME") << "\n";
  // Counted after the three changes, so a store that complained again at each write would show
  // more than one line.
  out << "lines " << log.lines.size() << "\n";
  for (const std::string& line : log.lines) out << line << "\n";
  return out.str();
}

// The store closes when this returns, so both values are saved before the caller takes permissions
// away. A failed ASSERT here ends this helper only, not the test that called it.
void saveStart(const test::TempFolder& folder) {
  auto store = openPrefStore(folder.path(), nullptr);
  ASSERT_TRUE(store->persistent());
  store->setInt("z2", 4);
  store->setFloat("HOME", 12.5f);
}

// Searches the report of playOn() line by line, so the wording there and here must change
// together. `z2` is the value expected before the first write: "4" where the saved file can still
// be read, "0" where nothing is taken from it. "after 9 Off 0" shows that a set number, a set
// string and a deletion all work in memory.
void expectPlayedOnInMemory(const std::string& report, const std::string& z2,
                            const std::string& reason) {
  EXPECT_NE(report.find("persistent 0\n"), std::string::npos) << report;
  EXPECT_NE(report.find("z2 " + z2 + "\n"), std::string::npos) << report;
  EXPECT_NE(report.find("after 9 Off 0\n"), std::string::npos) << report;
  EXPECT_NE(report.find("lines 1\n"), std::string::npos) << report;
  EXPECT_NE(report.find(reason), std::string::npos) << report;
  EXPECT_NE(report.find("progress is kept in memory for this run only"), std::string::npos)
      << report;
}

struct PermissionCase {
  const char* name;
  mode_t file;
  mode_t folder;
  const char* reason;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of PermissionCase;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const PermissionCase& c, std::ostream* os) { *os << c.name; }

class PrefReadOnlyTest : public ::testing::TestWithParam<PermissionCase> {};

// Permissions bind only a user other than the administrator, so the game runs as one.
TEST_P(PrefReadOnlyTest, KeepsSavedValuesInMemoryAndTheFileUntouched) {
  test::TempFolder folder;
  saveStart(folder);
  ASSERT_EQ(chmod(folder.prefsFile().c_str(), GetParam().file), 0);
  ASSERT_EQ(chmod(folder.path().c_str(), GetParam().folder), 0);
  // Taken after the test's own permission changes, so a difference can only come from the run in
  // the child.
  const auto before = test::folderContents(folder.path());
  // Giving up the administrator's user id cannot be undone, so it happens in a child process and
  // the test process keeps its rights.
  const test::ChildOutput child = test::runInChild([&] {
    // The group must go first, because after setuid the process may no longer change it. A user
    // other than the administrator is bound by the permissions already and skips both calls.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
      return std::string("cannot run as another user");
    }
    return playOn(folder.path());
  });
  ASSERT_FALSE(child.failed) << child.text;
  expectPlayedOnInMemory(child.text, "4", GetParam().reason);
  EXPECT_EQ(test::folderDifferences(before, test::folderContents(folder.path())), "");
}

// The first case forbids writing the file itself. The second leaves the file writable but lets
// nothing be created beside it, and must be reported with the same reason.
INSTANTIATE_TEST_SUITE_P(
    Permissions, PrefReadOnlyTest,
    ::testing::Values(PermissionCase{"ReadOnlyFile", 0444, 0777, "it is read-only"},
                      PermissionCase{"ReadOnlyFolder", 0666, 0555, "it is read-only"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(PrefUnusableFileTest, AFileHeldByAnotherRunningGameIsLeftToIt) {
  test::TempFolder folder;
  // Two one-way pipes keep the processes in step: `ready` brings the child's answer that it has
  // the file, `done` tells it to quit. Index 0 is the reading end, 1 the writing end.
  int ready[2];
  int done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  test::ChildProcess other([&] {
    close(ready[0]);
    close(done[1]);
    auto store = openPrefStore(folder.path(), nullptr);
    store->setInt("z2", 6);
    char c = store->persistent() ? 'y' : 'n';
    // Holds the file until told to quit, then closes it as a game does.
    if (write(ready[1], &c, 1) != 1 || read(done[0], &c, 1) != 1) return 2;
    return 0;
  });
  // With this copy of the writing end closed, the read below returns 0 if the child dies without
  // answering; left open, it would wait forever.
  close(ready[1]);
  close(done[0]);
  ASSERT_TRUE(other.started());
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  const auto before = test::folderContents(folder.path());
  const std::string report = playOn(folder.path());
  // Compared while the other game still holds the file, since its closing store may change the
  // folder.
  EXPECT_EQ(test::folderDifferences(before, test::folderContents(folder.path())), "");
  ASSERT_EQ(write(done[1], &c, 1), 1);
  close(ready[0]);
  close(done[1]);
  // The other process must have ended before the store is opened again below, or the file would
  // still be in use. Exit status 2 means that one of its pipe calls failed.
  const int status = other.wait();
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  // The other game's value is whatever its file showed; it has not reached the main file yet.
  expectPlayedOnInMemory(report, "0", "another running copy of the game is using it");

  test::LogLines log;
  auto store = openPrefStore(folder.path(), log.sink());
  EXPECT_TRUE(store->persistent());
  // The other game's 6 was saved, while the 9 and the "Sound" of playOn() never left memory.
  EXPECT_EQ(store->getInt("z2"), 6);
  EXPECT_FALSE(store->hasKey("Sound"));
  EXPECT_TRUE(log.lines.empty());
}

// A write that fails mid-run (the disk is full) and keeps failing: reported once, the change
// waits in memory, and the file still holds every change from before and whatever small one
// still fits when what waits is tried again.
TEST(PrefUnusableFileTest, AFailedWriteIsReportedOnceAndLeavesASoundFile) {
  test::TempFolder folder;
  const std::string big(200000, 'b');
  const test::ChildOutput child = test::runInChild([&] {
    test::LogLines log;
    auto store = openPrefStore(folder.path(), log.sink());
    store->setInt("z2", 7);
    struct stat db {}, wal {};
    stat(folder.prefsFile().c_str(), &db);
    stat((folder.prefsFile() + "-wal").c_str(), &wal);
    const rlim_t limit = static_cast<rlim_t>(std::max(db.st_size, wal.st_size));
    const rlimit fileSize{limit, limit};
    signal(SIGXFSZ, SIG_IGN);
    if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) return std::string("no limit");
    store->setString("big", big);
    const bool keptBig = store->getString("big") == big;
    store->setInt("after", 1);
    store->foldJournal();
    std::ostringstream out;
    out << "persistent " << store->persistent() << " held " << store->savingHeldBack() << " big " << keptBig
        << " after " << store->getInt("after") << " lines " << log.lines.size() << "\n";
    for (const std::string& line : log.lines) out << line << "\n";
    return out.str();
  });
  ASSERT_FALSE(child.failed) << child.text;
  EXPECT_EQ(child.text.rfind("persistent 1 held 1 big 1 after 1 lines 1\n", 0), 0u) << child.text;
  EXPECT_NE(child.text.find("Preference store error: saving \"big\" to " + folder.prefsFile() +
                            " failed ("),
            std::string::npos)
      << child.text;

  test::LogLines log;
  auto store = openPrefStore(folder.path(), log.sink());
  EXPECT_TRUE(store->persistent());
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  EXPECT_EQ(store->getInt("z2"), 7);
  EXPECT_FALSE(store->hasKey("big"));
  EXPECT_EQ(store->getInt("after"), 1) << "a small change the file still takes is stored when what waits is tried";
}

}  // namespace
}  // namespace rl
