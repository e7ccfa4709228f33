// Writes leave the device flush of folding the journal to the moments the engine picks: a scene
// load, a pause, the game sent to the background, the store closing.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>

#include "engine/prefs/pref_database.h"
#include "engine/world.h"
#include "pref_test_support.h"

namespace rl {
namespace {

// What a read of the file alone sees, without its journal.
bool fileHolds(const std::string& path, const std::string& key) {
  // The status is not looked at, so a read that fails and yields no values also counts as the key
  // being absent.
  PrefOpenResult r = PrefDatabase::readSnapshot(path);
  for (const auto& [k, v] : r.values)
    if (k == key) return true;
  return false;
}

// Takes the journal through a full cycle: it grows with the saves, is emptied by a fold, stays
// empty on a second fold and grows again with the next save.
TEST(PrefJournalTest, WritesStayInTheJournalUntilItIsFolded) {
  test::TempFolder folder;
  PrefOpenResult opened = PrefDatabase::open(folder.prefsFile());
  ASSERT_EQ(opened.status, PrefOpenStatus::ok) << opened.reason;
  PrefDatabase& db = *opened.database;
  for (int i = 0; i < 50; ++i) ASSERT_EQ(db.save("k" + std::to_string(i), PrefValue(i)), "");
  // A commit puts at least one page in the journal, so fifty separate saves give 50 or more; rows
  // this small saved in one commit would fill far fewer.
  EXPECT_GE(db.journalPages(), 50) << "every write is a commit of its own";
  EXPECT_FALSE(fileHolds(folder.prefsFile(), "k0")) << "no write folded the journal";

  db.foldJournal();
  EXPECT_EQ(db.journalPages(), 0);
  EXPECT_TRUE(fileHolds(folder.prefsFile(), "k49"));
  db.foldJournal();  // nothing new: nothing to do
  ASSERT_EQ(db.save("after", PrefValue(1)), "");
  EXPECT_GE(db.journalPages(), 1);
}

// The system's file layer as the default for SQLite, counting device flushes while it stands.
// Every file it opens keeps the real methods but for the flush, which counts first.
class FlushCounter {
 public:
  // The real layer has to be looked up before this one becomes the default, or the lookup would
  // find the counter itself and open would call itself without end. The copy keeps every other
  // entry of the real layer, so only opening a file is diverted.
  FlushCounter() {
    s_real = sqlite3_vfs_find(nullptr);
    m_vfs = *s_real;
    m_vfs.zName = "flush-counter";
    m_vfs.xOpen = &FlushCounter::open;
    sqlite3_vfs_register(&m_vfs, 1);
    s_flushes = 0;
  }
  // SQLite holds a pointer to m_vfs, so databases opened through it must be closed before the
  // counter goes.
  ~FlushCounter() { sqlite3_vfs_unregister(&m_vfs); sqlite3_vfs_register(s_real, 1); }
  static int flushes() { return s_flushes; }

 private:
  static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    const int rc = s_real->xOpen(s_real, name, file, flags, outFlags);
    if (rc == SQLITE_OK && file->pMethods) {
      // Files may come with different method tables, so each distinct table is copied once, when
      // first seen. Map nodes never move, so the pointers handed to files stay good as more tables
      // are added.
      auto [it, added] = s_counting.try_emplace(file->pMethods, *file->pMethods);
      if (added) it->second.xSync = &FlushCounter::sync;
      // Keyed by the copy, because that is the table a file carries by the time sync looks up the
      // real one.
      s_original[&it->second] = file->pMethods;
      file->pMethods = &it->second;
    }
    return rc;
  }
  static int sync(sqlite3_file* file, int flags) {
    ++s_flushes;
    return s_original.at(file->pMethods)->xSync(file, flags);
  }

  sqlite3_vfs m_vfs{};
  // Static because SQLite calls open and sync as plain functions, with no counter object at hand.
  static inline sqlite3_vfs* s_real = nullptr;
  static inline int s_flushes = 0;
  static inline std::map<const sqlite3_io_methods*, sqlite3_io_methods> s_counting;
  static inline std::map<const sqlite3_io_methods*, const sqlite3_io_methods*> s_original;
};

// A frame's write hands its change to the system and returns; the flush to the device happens
// in the folds at scene loads and pauses, including the one that starts a folded journal over.
TEST(PrefJournalTest, NoWriteWaitsForTheDevice) {
  test::TempFolder folder;
  // Must stand before the open, since a connection takes the default layer at that moment; being
  // declared first, it also outlives the database.
  FlushCounter counter;
  PrefOpenResult opened = PrefDatabase::open(folder.prefsFile());
  ASSERT_EQ(opened.status, PrefOpenStatus::ok) << opened.reason;
  PrefDatabase& db = *opened.database;
  for (int fold = 0; fold < 3; ++fold) {
    SCOPED_TRACE(fold == 0 ? "after opening" : "after a fold");
    const int before = FlushCounter::flushes();
    for (int i = 0; i < 20; ++i) ASSERT_EQ(db.save("z1", PrefValue(static_cast<float>(i))), "");
    ASSERT_EQ(db.save("gone", PrefValue(1)), "");
    ASSERT_EQ(db.erase("gone"), "");
    EXPECT_EQ(FlushCounter::flushes(), before);
    db.foldJournal();
    EXPECT_GT(FlushCounter::flushes(), before) << "the fold flushes";
  }
  opened.database.reset();
  PrefOpenResult again = PrefDatabase::readSnapshot(folder.prefsFile());
  ASSERT_EQ(again.status, PrefOpenStatus::ok) << again.reason;
  // The twenty saves of z1 overwrite one row, the last with 19, and "gone" was erased, so a single
  // value is left.
  ASSERT_EQ(again.values.size(), 1u);
  EXPECT_EQ(again.values[0].second, PrefValue(19.0f));
}

TEST(PrefJournalTest, AJournalPastItsLimitIsFoldedByTheWrite) {
  test::TempFolder folder;
  PrefOpenResult opened = PrefDatabase::open(folder.prefsFile());
  ASSERT_EQ(opened.status, PrefOpenStatus::ok) << opened.reason;
  PrefDatabase& db = *opened.database;
  int peak = 0;
  // Each save adds at least a page, so the limit plus one saves are enough to reach it. If no save
  // folds, the loop ends with pages still in the journal and the check below fails.
  for (int i = 0; i <= PrefDatabase::kJournalPageLimit && peak < PrefDatabase::kJournalPageLimit; ++i) {
    ASSERT_EQ(db.save("z1", PrefValue(static_cast<float>(i))), "");
    peak = std::max(peak, db.journalPages());
    // Nothing here calls foldJournal, so an empty journal right after a save means that save
    // folded it.
    if (db.journalPages() == 0) break;
  }
  EXPECT_EQ(db.journalPages(), 0);
  EXPECT_TRUE(fileHolds(folder.prefsFile(), "z1"));
}

// Counts the folds the engine asks for.
class FoldCounter final : public PrefStore {
 public:
  int folds = 0;
  int getInt(const std::string&) const override { return 0; }
  float getFloat(const std::string&) const override { return 0; }
  std::string getString(const std::string&) const override { return {}; }
  void setInt(const std::string&, int) override {}
  void setFloat(const std::string&, float) override {}
  void setString(const std::string&, const std::string&) override {}
  bool hasKey(const std::string&) const override { return false; }
  void deleteKey(const std::string&) override {}
  void deleteAll() override {}
  std::vector<std::string> keys() const override { return {}; }
  std::optional<PrefValue> value(const std::string&) const override { return std::nullopt; }
  std::optional<std::string> bestRun(const std::string&) const override { return std::nullopt; }
  void setBestRun(const std::string&, const std::string&) override {}
  std::vector<std::string> bestRunLevels() const override { return {}; }
  bool persistent() const override { return true; }
  bool savingHeldBack() const override { return false; }
  void foldJournal() override { ++folds; }
};

// The count is never reset, so each check covers all steps before it and their order matters.
TEST(PrefJournalTest, TheEngineFoldsAtSceneLoadsPausesTheBackgroundAndTheQuitOnly) {
  FoldCounter store;
  Prefs::setStore(&store);
  {
    World world;
    world.addScene("One", R"({"objects":[{"name":"A"}]})");
    world.step(1.0f / 60);
    EXPECT_EQ(store.folds, 0) << "a frame never folds";
    ASSERT_EQ(world.loadSceneNow("One").error(), "");
    EXPECT_EQ(store.folds, 1) << "a scene load";
    world.setTimeScale(0);
    EXPECT_EQ(store.folds, 2) << "a pause";
    // The fold hangs on the change to zero, not on the scale being zero.
    world.setTimeScale(0);
    EXPECT_EQ(store.folds, 2) << "already paused";
    world.setTimeScale(1);
    world.setTimeScale(0.5f);
    EXPECT_EQ(store.folds, 2) << "running on, slower";
    world.applicationPause(true);
    EXPECT_EQ(store.folds, 3) << "sent to the background";
    world.applicationPause(false);
    EXPECT_EQ(store.folds, 3) << "back from the background";
    world.applicationQuit();
    EXPECT_EQ(store.folds, 4) << "the quit, once every component stored what it keeps";
    world.applicationQuit();
    EXPECT_EQ(store.folds, 4) << "told once";
  }
  // Detaches the store before it goes out of scope; the world that used it is already gone.
  Prefs::setStore(nullptr);
}

}  // namespace
}  // namespace rl
