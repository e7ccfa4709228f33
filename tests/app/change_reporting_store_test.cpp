/*
 * Checks a store wrapper that passes each change on to an inner store and then calls back with the
 * kind of change. The first test runs a table of changes through one wrapper and compares the
 * inner store's contents at the moment of the report with those after the call returns. The second
 * covers the callback that says whether saving is held back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/change_reporting_store.h"
#include "state/game_save_data.h"
#include "engine/prefs/pref_store.h"

namespace app {
namespace {

// Every change is reported once it has reached the store; only the distance driven (and a
// journal fold, which changes no value) may wait for the next save.
TEST(ChangeReportingStore, ReportsEachChangeAfterItIsStoredAndTellsTheDistanceApart) {
  using P = rl::PrefStore;
  struct Case {
    const char* what;
    std::function<void(P&)> change;
    StoreChange want;
  };
  const std::vector<Case> cases = {
      {"a diamond", [](P& s) { s.setFloat(GameSaveData::prefs_score, 250.f); }, StoreChange::progress},
      {"a win", [](P& s) { s.setInt(GameSaveData::prefs_unlockedLevels, 3); }, StoreChange::progress},
      {"an unlock", [](P& s) { s.setInt(GameSaveData::prefs_v4, 1); }, StoreChange::progress},
      {"a setting", [](P& s) { s.setString("Resolution", "High"); }, StoreChange::progress},
      {"a best run", [](P& s) { s.setBestRun("Level1", "run bytes"); }, StoreChange::progress},
      {"a deleted key", [](P& s) { s.deleteKey(GameSaveData::prefs_v4); }, StoreChange::progress},
      {"the distance driven", [](P& s) { s.setFloat(GameSaveData::prefs_driven, 1.5f); }, StoreChange::distance},
      {"a journal fold", [](P& s) { s.foldJournal(); }, StoreChange::distance},
      {"everything deleted", [](P& s) { s.deleteAll(); }, StoreChange::progress},
  };
  auto inner = rl::makeMemoryPrefStore();
  // Taken before inner is moved into the wrapper, so the test can look at the wrapped store
  // directly; it is valid only while the wrapper keeps that store alive.
  rl::PrefStore* stored = inner.get();
  using Snapshot = std::vector<std::pair<std::string, std::optional<rl::PrefValue>>>;
  auto snapshot = [stored] {
    Snapshot out;
    for (const std::string& k : stored->keys()) out.emplace_back(k, stored->value(k));
    for (const std::string& l : stored->bestRunLevels()) out.emplace_back("best run " + l, stored->bestRun(l));
    return out;
  };
  std::vector<StoreChange> reports;
  Snapshot seen;
  ChangeReportingStore store(std::move(inner), [&](StoreChange c) {
    reports.push_back(c);
    seen = snapshot();  // what the store holds when the report comes
  });
  // The cases share one store and their order matters: the key deleted later is the one that "an
  // unlock" set, and deleting everything comes last.
  for (const Case& c : cases) {
    c.change(store);
    ASSERT_EQ(reports.size(), 1u) << c.what;
    EXPECT_EQ(reports[0], c.want) << c.what;
    // A report sent too early would have captured a snapshot without the change, which then
    // differs from the one taken now.
    EXPECT_EQ(seen, snapshot()) << c.what << ": reported before it was stored";
    reports.clear();
  }
  store.setFloat(GameSaveData::prefs_score, 7.5f);
  EXPECT_EQ(store.getFloat(GameSaveData::prefs_score), 7.5f);
  EXPECT_EQ(store.keys(), stored->keys());
  EXPECT_EQ(store.bestRun("Level1"), stored->bestRun("Level1"));
  EXPECT_EQ(store.bestRunLevels(), stored->bestRunLevels());
  EXPECT_EQ(store.persistent(), stored->persistent());
}

// Changes the keeper of the store's file cannot save right now are held back, as a store's own are.
TEST(ChangeReportingStore, HoldsBackWhileTheFilesKeeperCannotSave) {
  bool keeperRefuses = false;
  // The lambda reads the flag by reference, so the flip below shows that the wrapper asks anew
  // instead of keeping its first answer.
  ChangeReportingStore store(rl::makeMemoryPrefStore(), {}, [&] { return keeperRefuses; });
  EXPECT_FALSE(store.savingHeldBack());
  keeperRefuses = true;
  EXPECT_TRUE(store.savingHeldBack());
  EXPECT_FALSE(ChangeReportingStore(rl::makeMemoryPrefStore(), {}).savingHeldBack()) << "no keeper: the store's own answer";
}

}  // namespace
}  // namespace app
