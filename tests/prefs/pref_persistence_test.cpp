// Values saved in the file come back when the game starts again, whatever bytes they hold.
#include <gtest/gtest.h>

#include "pref_test_support.h"
#include "engine/prefs/pref_store.h"
#include "platform/prefs.h"

namespace rl {
namespace {

// Each call of open() makes a new store on the same folder, so a test plays a restart by letting
// one store go out of scope before it opens the next. The log is shared by every open of a test.
class PrefPersistenceTest : public ::testing::Test {
 protected:
  // The check on persistent() is needed because a start that falls back to memory also returns a
  // working store.
  std::unique_ptr<PrefStore> open() {
    auto store = openPrefStore(m_folder.path(), m_log.sink());
    EXPECT_TRUE(store->persistent());
    return store;
  }

  // The sink handed to a store points at m_log, so a store must not outlive the fixture; the tests
  // keep theirs in local scopes.
  test::TempFolder m_folder;
  test::LogLines m_log;
};

TEST_F(PrefPersistenceTest, ValuesTypesAndDeletesSurviveReopen) {
  {
    auto s = open();
    s->setInt("z2", 4);
    s->setFloat("HOME", 812.25f);
    s->setString("Sound", "Off");
    s->setInt("c2", 1);
    s->setInt("OneTimeSoundCheck", 1);
    s->deleteKey("OneTimeSoundCheck");
    s->setInt("Quality", 2);
    s->setFloat("Quality", 0.5f);  // now a float
  }
  {
    auto s = open();
    // Keys come in byte order, capitals before small letters. "Quality" appears once although it
    // was written twice.
    EXPECT_EQ(s->keys(), (std::vector<std::string>{"HOME", "Quality", "Sound", "c2", "z2"}));
    EXPECT_EQ(s->getInt("z2"), 4);
    EXPECT_EQ(s->getFloat("HOME"), 812.25f);
    EXPECT_EQ(s->getString("Sound"), "Off");
    EXPECT_EQ(s->getInt("c2"), 1);
    EXPECT_FALSE(s->hasKey("OneTimeSoundCheck"));
    // Comparing the whole value checks the type too: the earlier int 2 must be gone, not merely
    // hidden behind the float.
    EXPECT_EQ(s->value("Quality"), PrefValue(0.5f));
    s->deleteAll();
  }
  EXPECT_TRUE(open()->keys().empty());
  EXPECT_TRUE(m_log.lines.empty());
}

TEST_F(PrefPersistenceTest, KeysAndTextsThatLookLikeSqlAreStoredAsTheyAre) {
  // Texts with a NUL byte are built with an explicit length, because a plain literal would end at
  // the NUL: "nul", the NUL and "inside" make 10 bytes.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"'; DROP TABLE prefs; --", "x'); DELETE FROM prefs; --"},
      {"key\" OR 1=1", "' OR ''='"},
      {"?1", "?2"},
      {"%_*", "\\"},
      {std::string("nul\0inside", 10), std::string("a\0b", 3)},
      {"", "empty key"},
      {"line\nbreak\ttab", "\r\n"},
      {"Fahrzeug \xc3\xbc \xe2\x9c\x93", "\xff\xfe not utf-8"},
      {"long", std::string(100000, 'x')},
  };
  {
    auto s = open();
    s->setInt("z2", 7);
    for (const auto& [key, text] : cases) s->setString(key, text);
    // A key that differs only after a NUL byte is another key.
    s->setString(std::string("nul\0other", 9), "second");
  }
  auto s = open();
  EXPECT_EQ(s->getInt("z2"), 7);
  for (const auto& [key, text] : cases) {
    EXPECT_TRUE(test::sameBytes(text, s->getString(key))) << "key of " << key.size() << " bytes";
  }
  EXPECT_EQ(s->getString(std::string("nul\0other", 9)), "second");
  // The two extra keys are "z2" and the second NUL key: 9 cases give 11 keys.
  EXPECT_EQ(s->keys().size(), cases.size() + 2);
  EXPECT_TRUE(m_log.lines.empty());
}

TEST_F(PrefPersistenceTest, RowsThatHoldNoGameValueAreSkippedByName) {
  // Laid out by hand before a store opens the file: 'picture' is a blob, and 10000000000 lies
  // beyond the 32-bit maximum of 2147483647.
  test::runSql(m_folder.prefsFile(),
               "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
               "PRAGMA user_version=1;"
               "INSERT INTO prefs VALUES('z2', 5), ('picture', x'00ff'),"
               "('huge', 10000000000), ('Sound', 'On');");
  {
    auto s = open();
    EXPECT_EQ(s->getInt("z2"), 5);
    EXPECT_EQ(s->getString("Sound"), "On");
    EXPECT_FALSE(s->hasKey("picture"));
    EXPECT_FALSE(s->hasKey("huge"));
    ASSERT_EQ(m_log.lines.size(), 2u);
    for (const std::string& line : m_log.lines) {
      EXPECT_NE(line.find(m_folder.prefsFile()), std::string::npos) << line;
    }
    // The lines follow key order, not the order of insertion, so "huge" is told before "picture".
    EXPECT_NE(m_log.lines[0].find("\"huge\""), std::string::npos) << m_log.lines[0];
    EXPECT_NE(m_log.lines[1].find("\"picture\""), std::string::npos) << m_log.lines[1];
    // Writing such a key replaces the row.
    s->setInt("huge", 3);
  }
  m_log.lines.clear();
  EXPECT_EQ(open()->getInt("huge"), 3);
  // The one line left is for "picture": skipping a row does not remove it, so it is told again at
  // each start.
  EXPECT_EQ(m_log.lines.size(), 1u);
}

}  // namespace
}  // namespace rl
