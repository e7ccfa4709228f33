// Writes leave the device flush of folding the journal to the moments the engine picks: a scene
// load, a pause, the store closing.
#include <gtest/gtest.h>

#include "engine/prefs/pref_database.h"
#include "engine/world.h"
#include "pref_test_support.h"

namespace rl {
namespace {

// What a read of the file alone sees, without its journal.
bool fileHolds(const std::string& path, const std::string& key) {
  PrefOpenResult r = PrefDatabase::readSnapshot(path);
  for (const auto& [k, v] : r.values)
    if (k == key) return true;
  return false;
}

TEST(PrefJournalTest, WritesStayInTheJournalUntilItIsFolded) {
  test::TempFolder folder;
  PrefOpenResult opened = PrefDatabase::open(folder.prefsFile());
  ASSERT_EQ(opened.status, PrefOpenStatus::ok) << opened.reason;
  PrefDatabase& db = *opened.database;
  for (int i = 0; i < 50; ++i) ASSERT_EQ(db.save("k" + std::to_string(i), PrefValue(i)), "");
  EXPECT_GE(db.journalPages(), 50) << "every write is a commit of its own";
  EXPECT_FALSE(fileHolds(folder.prefsFile(), "k0")) << "no write folded the journal";

  db.foldJournal();
  EXPECT_EQ(db.journalPages(), 0);
  EXPECT_TRUE(fileHolds(folder.prefsFile(), "k49"));
  db.foldJournal();  // nothing new: nothing to do
  ASSERT_EQ(db.save("after", PrefValue(1)), "");
  EXPECT_GE(db.journalPages(), 1);
}

TEST(PrefJournalTest, AJournalPastItsLimitIsFoldedByTheWrite) {
  test::TempFolder folder;
  PrefOpenResult opened = PrefDatabase::open(folder.prefsFile());
  ASSERT_EQ(opened.status, PrefOpenStatus::ok) << opened.reason;
  PrefDatabase& db = *opened.database;
  int peak = 0;
  for (int i = 0; i <= PrefDatabase::kJournalPageLimit && peak < PrefDatabase::kJournalPageLimit; ++i) {
    ASSERT_EQ(db.save("z1", PrefValue(static_cast<float>(i))), "");
    peak = std::max(peak, db.journalPages());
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
  bool persistent() const override { return true; }
  void foldJournal() override { ++folds; }
};

TEST(PrefJournalTest, TheEngineFoldsAtSceneLoadsAndPausesOnly) {
  FoldCounter store;
  Prefs::setStore(&store);
  {
    World world;
    world.addScene("One", R"({"objects":[{"name":"A"}]})");
    world.step(1.0f / 60);
    EXPECT_EQ(store.folds, 0) << "a frame never folds";
    ASSERT_EQ(world.loadSceneNow("One"), "");
    EXPECT_EQ(store.folds, 1) << "a scene load";
    world.setTimeScale(0);
    EXPECT_EQ(store.folds, 2) << "a pause";
    world.setTimeScale(0);
    EXPECT_EQ(store.folds, 2) << "already paused";
    world.setTimeScale(1);
    world.setTimeScale(0.5f);
    EXPECT_EQ(store.folds, 2) << "running on, slower";
  }
  Prefs::setStore(nullptr);
}

}  // namespace
}  // namespace rl
