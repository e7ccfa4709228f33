// The static calls of game code: with no store set, and forwarding to the store the app set.
#include <gtest/gtest.h>

#include "engine/prefs/pref_store.h"
#include "platform/prefs.h"

namespace rl {
namespace {

class PrefsFacadeTest : public ::testing::Test {
 protected:
  // The facade keeps a raw pointer that does not own the store, so it is cleared before a later
  // test could reach a store that is gone.
  void TearDown() override { rl::setPrefStore(nullptr); }
};

TEST_F(PrefsFacadeTest, WithoutAStoreValuesLiveInOneProcessWideStore) {
  rl::setPrefStore(nullptr);
  PrefStore& fallback = rl::activePrefStore();
  EXPECT_FALSE(fallback.persistent());
  Prefs::setInt("facade.none", 4);
  EXPECT_EQ(Prefs::getInt("facade.none"), 4);
  EXPECT_EQ(&rl::activePrefStore(), &fallback);
  // The fallback lives as long as the process, so the key is removed to keep it from other tests.
  Prefs::deleteKey("facade.none");
  EXPECT_FALSE(Prefs::hasKey("facade.none"));
}

TEST_F(PrefsFacadeTest, CallsGoToTheStoreSetAndNoLongerOnceItIsCleared) {
  auto store = makeMemoryPrefStore();
  rl::setPrefStore(store.get());
  EXPECT_EQ(&rl::activePrefStore(), store.get());
  Prefs::setInt("z2", 3);
  Prefs::setFloat("z1", 250.0f);
  Prefs::setString("Sound", "On");
  EXPECT_EQ(store->getInt("z2"), 3);
  EXPECT_EQ(store->getFloat("z1"), 250.0f);
  EXPECT_EQ(store->getString("Sound"), "On");
  EXPECT_EQ(Prefs::getInt("z2"), 3);
  EXPECT_EQ(Prefs::getFloat("z1"), 250.0f);
  EXPECT_EQ(Prefs::getString("Sound"), "On");
  EXPECT_TRUE(Prefs::hasKey("z2"));
  Prefs::deleteKey("z2");
  EXPECT_FALSE(store->hasKey("z2"));

  rl::setPrefStore(nullptr);
  EXPECT_NE(&rl::activePrefStore(), store.get());
  Prefs::setInt("z1", 9);
  // Had the write still gone to `store`, int 9 would have replaced the float and this would read
  // 0, since a value reads only as its own type.
  EXPECT_EQ(store->getFloat("z1"), 250.0f);
}

}  // namespace
}  // namespace rl
