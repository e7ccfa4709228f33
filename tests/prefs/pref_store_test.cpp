// Typed reads, writes and deletes, the same for the in-memory and the saved store.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "pref_test_support.h"
#include "engine/prefs/pref_store.h"
#include "platform/prefs.h"

namespace rl {
namespace {

// The parameter picks the store: false for the one in memory, true for the one saved in a file.
// Every test body runs on both, so it may rely only on behaviour the two share.
class PrefStoreTest : public ::testing::TestWithParam<bool> {
 protected:
  // Opening a saved store can fall back to memory. Without the check on persistent(), the "Saved"
  // run could then pass while testing the memory store twice.
  void SetUp() override {
    m_store = GetParam() ? openPrefStore(m_folder.path(), m_log.sink()) : makeMemoryPrefStore();
    ASSERT_EQ(m_store->persistent(), GetParam());
  }
  // Runs while the store is still open. The streamed front() is evaluated only when the check
  // fails, so it is not called on an empty list.
  void TearDown() override { EXPECT_TRUE(m_log.lines.empty()) << m_log.lines.front(); }

  // Members are destroyed in reverse order: the store first, then the log its sink writes to, then
  // the folder with its file. Keep this order, or the store could outlive what it uses.
  test::TempFolder m_folder;
  test::LogLines m_log;
  std::unique_ptr<PrefStore> m_store;
};

TEST_P(PrefStoreTest, MissingKeysReadAsZeroAndEmpty) {
  PrefStore& s = *m_store;
  EXPECT_EQ(s.getInt("z2"), 0);
  EXPECT_EQ(s.getFloat("z1"), 0.0f);
  EXPECT_EQ(s.getString("Sound"), "");
  EXPECT_FALSE(s.hasKey("z2"));
  // value() tells a missing key from a stored zero, which getInt() cannot.
  EXPECT_FALSE(s.value("z2").has_value());
  EXPECT_TRUE(s.keys().empty());
  // Deleting a key that was never written must neither create it nor log anything; TearDown checks
  // the log.
  s.deleteKey("never written");
  EXPECT_FALSE(s.hasKey("never written"));
}

TEST_P(PrefStoreTest, EachTypeReadsBackOnlyAsItself) {
  PrefStore& s = *m_store;
  s.setInt("z2", 11);
  s.setFloat("HOME", 1234.5f);
  s.setString("Sound", "On");
  EXPECT_EQ(s.getInt("z2"), 11);
  EXPECT_EQ(s.getFloat("HOME"), 1234.5f);
  EXPECT_EQ(s.getString("Sound"), "On");
  // Another type reads as that type's default, not as a converted value.
  EXPECT_EQ(s.getFloat("z2"), 0.0f);
  EXPECT_EQ(s.getString("z2"), "");
  EXPECT_EQ(s.getInt("HOME"), 0);
  EXPECT_EQ(s.getInt("Sound"), 0);
  EXPECT_EQ(s.keys(), (std::vector<std::string>{"HOME", "Sound", "z2"}));

  // Writing another type replaces value and type.
  s.setFloat("z2", 2.5f);
  EXPECT_EQ(s.getInt("z2"), 0);
  EXPECT_EQ(s.getFloat("z2"), 2.5f);
  EXPECT_EQ(s.value("z2"), PrefValue(2.5f));
}

TEST_P(PrefStoreTest, DeleteRemovesOneKeyAndDeleteAllEvery) {
  PrefStore& s = *m_store;
  s.setInt("OneTimeSoundCheck", 1);
  s.setString("Sound", "Off");
  s.deleteKey("OneTimeSoundCheck");
  EXPECT_FALSE(s.hasKey("OneTimeSoundCheck"));
  EXPECT_EQ(s.getInt("OneTimeSoundCheck"), 0);
  EXPECT_TRUE(s.hasKey("Sound"));
  // A deleted key can be written again and reads the new value.
  s.setInt("OneTimeSoundCheck", 1);
  EXPECT_EQ(s.getInt("OneTimeSoundCheck"), 1);
  s.deleteAll();
  EXPECT_TRUE(s.keys().empty());
  EXPECT_EQ(s.getString("Sound"), "");
}

TEST_P(PrefStoreTest, ExtremeNumbersKeepTheirBits) {
  PrefStore& s = *m_store;
  const std::pair<const char*, int> ints[] = {{"max", std::numeric_limits<int>::max()},
                                              {"min", std::numeric_limits<int>::min()},
                                              {"neg", -1}};
  const std::pair<const char*, float> floats[] = {
      {"-0", -0.0f},
      {"inf", std::numeric_limits<float>::infinity()},
      {"-inf", -std::numeric_limits<float>::infinity()},
      {"tiny", std::numeric_limits<float>::denorm_min()},
      {"big", std::numeric_limits<float>::max()},
      {"third", 1.0f / 3.0f}};
  for (const auto& [key, v] : ints) s.setInt(key, v);
  for (const auto& [key, v] : floats) s.setFloat(key, v);
  // NaN stands apart from the table because it is unequal to itself, so the EXPECT_EQ loop below
  // would fail on it.
  s.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
  for (const auto& [key, v] : ints) EXPECT_EQ(s.getInt(key), v) << key;
  for (const auto& [key, v] : floats) {
    EXPECT_EQ(s.getFloat(key), v) << key;
    // -0.0f == 0.0f holds, so only the sign bit shows that the minus was kept.
    EXPECT_EQ(std::signbit(s.getFloat(key)), std::signbit(v)) << key;
  }
  EXPECT_TRUE(std::isnan(s.getFloat("nan")));
  // 0.0 after -0.0 is a change, although the two compare equal.
  s.setFloat("-0", 0.0f);
  EXPECT_FALSE(std::signbit(s.getFloat("-0")));
}

// The last part of each test's name becomes "InMemory" or "Saved" instead of an index.
INSTANTIATE_TEST_SUITE_P(Stores, PrefStoreTest, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "Saved" : "InMemory"; });

}  // namespace
}  // namespace rl
