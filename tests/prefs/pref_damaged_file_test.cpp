// A damaged file is moved aside with its bytes intact, reported, and the game starts with every
// row that still reads.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>

#include "pref_test_support.h"
#include "engine/prefs/pref_store.h"
#include "platform/prefs.h"

namespace rl {
namespace {

// The store closes on return, so callers can read and rewrite the file with no store open on it.
void saveKeys(const test::TempFolder& folder, int count) {
  auto store = openPrefStore(folder.path(), nullptr);
  for (int i = 0; i < count; ++i) store->setString("key" + std::to_string(i), std::string(40, 'v'));
}

// Overwrites table pages, so that only the file's own check finds the damage.
void trashTablePages(std::string& bytes) {
  // A failed ASSERT returns from this helper only, not from the test that called it.
  ASSERT_GT(bytes.size(), 3u * 4096);
  // Spoils every seventh byte of the second and third 4096-byte pages, from offset 4104 up to
  // 12287. The first page, with SQLite's file header and schema, stays whole, so the file still
  // looks like a proper database when opened.
  for (std::size_t i = 4096 + 8; i < 3 * 4096; i += 7) bytes[i] = static_cast<char>(0xA5);
}

void makeStoreWithTrashedTable(const test::TempFolder& folder) {
  saveKeys(folder, 400);
  std::string bytes = test::readBytes(folder.prefsFile());
  trashTablePages(bytes);
  test::writeBytes(folder.prefsFile(), bytes);
}

// The same file as a game killed after its last changes leaves it: those changes are still in
// the journal beside it.
void makeTrashedStoreWithJournal(const test::TempFolder& folder) {
  saveKeys(folder, 400);
  std::string bytes;
  std::string journal;
  {
    auto store = openPrefStore(folder.path(), nullptr);
    for (int i = 0; i < 5; ++i) store->setInt("last" + std::to_string(i), i);
    // Both files are copied while the store is open, because SQLite normally folds the journal
    // into the file and removes it when the last connection closes.
    bytes = test::readBytes(folder.prefsFile());
    journal = test::readBytes(folder.prefsFile() + "-wal");
  }
  // With an empty journal this case would merely repeat the one without a journal.
  ASSERT_FALSE(journal.empty());
  trashTablePages(bytes);
  // Written after the store has closed, replacing whatever the close left, so the folder looks as
  // it did with the changes still in the journal.
  test::writeBytes(folder.prefsFile(), bytes);
  test::writeBytes(folder.prefsFile() + "-wal", journal);
}

struct DamagedCase {
  const char* name;
  std::function<void(const test::TempFolder&)> make;
  bool rowsRead = false;  // rows of the preference table survive the damage
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class PrefDamagedFileTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(PrefDamagedFileTest, IsMovedAsideReportedAndReplacedByAStoreOfWhatStillReads) {
  test::TempFolder folder;
  GetParam().make(folder);
  // The file and whatever journal lies beside it, each moved under the new name as it was.
  const auto original = test::folderContents(folder.path());
  test::FolderContents expectedAside;
  for (const auto& [name, bytes] : original) {
    expectedAside[std::string(kPrefFileName) + ".corrupt-1" + name.substr(strlen(kPrefFileName))] =
        bytes;
  }
  test::LogLines log;
  {
    auto store = openPrefStore(folder.path(), log.sink());
    EXPECT_TRUE(store->persistent());
    // What still reads is carried over, each value as the file held it; nothing else.
    EXPECT_EQ(!store->keys().empty(), GetParam().rowsRead);
    for (const std::string& k : store->keys()) {
      const bool saved = (k.rfind("key", 0) == 0 && store->getString(k) == std::string(40, 'v')) ||
                         (k.rfind("last", 0) == 0 && store->getInt(k) == std::stoi(k.substr(4)));
      EXPECT_TRUE(saved) << k;
    }
    store->setInt("z2", 3);
  }
  const std::string aside = folder.prefsFile() + ".corrupt-1";
  auto after = test::folderContents(folder.path());
  after.erase(kPrefFileName);
  EXPECT_EQ(test::folderDifferences(expectedAside, after), "");
  // The damage, then (when the best runs' table went with the damaged pages) what it cost them.
  ASSERT_GE(log.lines.size(), 1u);
  const std::string& line = log.lines[0];
  EXPECT_EQ(line.rfind("Preference store error: " + folder.prefsFile() + " is damaged (", 0), 0u)
      << line;
  EXPECT_NE(line.find("moved it to " + aside), std::string::npos) << line;

  // The new file is sound and kept; the damaged one stays aside, untouched.
  log.lines.clear();
  auto reopened = openPrefStore(folder.path(), log.sink());
  EXPECT_EQ(reopened->getInt("z2"), 3);
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  EXPECT_TRUE(test::sameBytes(expectedAside[std::string(kPrefFileName) + ".corrupt-1"],
                              test::readBytes(aside)));
}

INSTANTIATE_TEST_SUITE_P(
    Files, PrefDamagedFileTest,
    ::testing::Values(
        DamagedCase{"Text",
                    [](const test::TempFolder& f) {
                      test::writeBytes(f.prefsFile(), "Sound=On\nz2=4\n" + std::string(5000, '#'));
                    }},
        DamagedCase{"HeaderThenNoise",
                    [](const test::TempFolder& f) {
                      std::string bytes("SQLite format 3\0", 16);
                      for (int i = 0; i < 8192; ++i) bytes += static_cast<char>(i * 131 % 251);
                      test::writeBytes(f.prefsFile(), bytes);
                    }},
        DamagedCase{"TrashedTable", makeStoreWithTrashedTable, true},
        DamagedCase{"TrashedTableWithJournal", makeTrashedStoreWithJournal, true},
        DamagedCase{"AnotherProgramsDatabase",
                    [](const test::TempFolder& f) {
                      test::runSql(f.prefsFile(), "CREATE TABLE photos(id INTEGER, data BLOB);");
                    }},
        DamagedCase{"PrefsTableOfAnotherLayout",
                    [](const test::TempFolder& f) {
                      test::runSql(f.prefsFile(),
                                   "CREATE TABLE prefs(name TEXT, value INTEGER);"
                                   "PRAGMA user_version=1; INSERT INTO prefs VALUES('z2', 4);");
                    }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(PrefDamagedFileNames, AnEarlierDamagedFileAndAStaleJournalAreNeverOverwritten) {
  test::TempFolder folder;
  test::writeBytes(folder.prefsFile(), "first damage");
  test::writeBytes(folder.prefsFile() + ".corrupt-1", "kept from before");
  // Number 2 has a journal but no main file. It still counts as taken, since moving "-wal" along
  // with the damaged file would overwrite it; 3 is the first number free for both.
  test::writeBytes(folder.prefsFile() + ".corrupt-2-wal", "a journal of before");
  // A journal left beside the damaged file belongs to it, not to the new file.
  test::writeBytes(folder.prefsFile() + "-wal", "stale journal");
  test::LogLines log;
  auto store = openPrefStore(folder.path(), log.sink());
  EXPECT_TRUE(store->persistent());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("moved it to " + folder.prefsFile() + ".corrupt-3"),
            std::string::npos)
      << log.lines[0];
  EXPECT_EQ(test::readBytes(folder.prefsFile() + ".corrupt-1"), "kept from before");
  EXPECT_EQ(test::readBytes(folder.prefsFile() + ".corrupt-2-wal"), "a journal of before");
  EXPECT_EQ(test::readBytes(folder.prefsFile() + ".corrupt-3"), "first damage");
  // The journal takes the same number as its file, so the pair stays together.
  EXPECT_EQ(test::readBytes(folder.prefsFile() + ".corrupt-3-wal"), "stale journal");
}

// A damaged page in the middle of the table: the scan in key order breaks off there, and the
// rows past it are read from the table's far end; only the rows on that page are lost.
TEST(PrefDamagedFilePages, EveryRowOffTheDamagedPageIsCarriedOver) {
  test::TempFolder folder;
  saveKeys(folder, 400);
  std::string bytes = test::readBytes(folder.prefsFile());
  const std::size_t at = bytes.find("key200");
  ASSERT_NE(at, std::string::npos);
  const std::size_t page = at / 4096 * 4096;
  ASSERT_GE(page, 2u * 4096) << "a leaf page, not the file's first";
  const std::string onPage = bytes.substr(page, 4096);
  for (std::size_t i = page; i < page + 12; ++i) bytes[i] = static_cast<char>(0xA5);
  test::writeBytes(folder.prefsFile(), bytes);
  int lostWithPage = 0;
  for (int i = 0; i < 400; ++i) {
    const std::string key = "key" + std::to_string(i);
    for (std::size_t f = onPage.find(key); f != std::string::npos; f = onPage.find(key, f + 1)) {
      const std::size_t end = f + key.size();
      if (end < onPage.size() && !std::isdigit(static_cast<unsigned char>(onPage[end]))) {
        ++lostWithPage;
        break;
      }
    }
  }

  test::LogLines log;
  auto store = openPrefStore(folder.path(), log.sink());
  EXPECT_TRUE(store->persistent());
  int kept = 0;
  for (int i = 0; i < 400; ++i) kept += store->getString("key" + std::to_string(i)) == std::string(40, 'v');
  EXPECT_GE(kept, 400 - lostWithPage - 1) << lostWithPage << " rows lay on the damaged page";
  EXPECT_LT(kept, 400);
  EXPECT_EQ(store->getString("key0"), std::string(40, 'v'));
  EXPECT_EQ(store->getString("key99"), std::string(40, 'v')) << "the last key in key order";
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("moved it to " + folder.prefsFile() + ".corrupt-1 and carried its " + std::to_string(kept) +
                              " saved values over into a new file (the rest could not be read)"),
            std::string::npos)
      << log.lines[0];
  std::printf("a damaged leaf page: %d of 400 rows carried over, %d lay on it\n", kept, lostWithPage);
}

// The layout number is written twice (the file's user version and its application id under the
// game's mark): a later layout with both copies is a newer game's file, left as it is for that
// game; a later number in one copy only is a flipped bit, and the values are carried over.
TEST(PrefNewerLayout, ANewerGamesFileIsLeftAloneAndOneFlippedCopyIsDamage) {
  const std::string prefsTable =
      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
      "CREATE TABLE best_runs(level TEXT PRIMARY KEY NOT NULL, run BLOB NOT NULL) WITHOUT ROWID;"
      "INSERT INTO prefs VALUES('z2', 6);";
  {
    test::TempFolder folder;
    test::runSql(folder.prefsFile(), prefsTable + "PRAGMA user_version=3; PRAGMA application_id=1380712451;");
    const test::FolderContents before = test::folderContents(folder.path());
    test::LogLines log;
    {
      auto store = openPrefStore(folder.path(), log.sink());
      EXPECT_FALSE(store->persistent());
      EXPECT_EQ(store->getInt("z2"), 0) << "a newer layout's rows may mean other things";
      store->setInt("z2", 1);
    }
    EXPECT_EQ(test::folderDifferences(before, test::folderContents(folder.path())), "")
        << "the newer game's file is untouched";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("a newer version of the game wrote it (layout 3)"), std::string::npos)
        << log.lines[0];
  }
  for (const char* mark : {"PRAGMA application_id=0;", "PRAGMA application_id=1380712450;"}) {
    SCOPED_TRACE(mark);
    test::TempFolder folder;
    test::runSql(folder.prefsFile(), prefsTable + "PRAGMA user_version=3;" + mark);
    test::LogLines log;
    {
      auto store = openPrefStore(folder.path(), log.sink());
      EXPECT_TRUE(store->persistent());
      EXPECT_EQ(store->getInt("z2"), 6);
      store->setInt("z1", 10);
    }
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines[0].find("its layout version 3 is not one this game writes"), std::string::npos)
        << log.lines[0];
    auto again = openPrefStore(folder.path(), nullptr);
    EXPECT_TRUE(again->persistent());
    EXPECT_EQ(again->getInt("z2"), 6);
    EXPECT_EQ(again->getInt("z1"), 10) << "and it saves again";
  }
}

// Every single-bit flip of the file header and of the first page's header: wherever an ordinary
// SQLite reader still gets every row, the game starts with every value, and whatever the flip
// did, the game saves again (a flipped layout version is damage, not a newer game's file).
TEST(PrefDamagedFileFlips, EveryRowAReaderGetsIsKeptAndTheGameSavesAgain) {
  test::TempFolder made;
  {
    auto store = openPrefStore(made.path(), nullptr);
    store->setInt("z2", 5);
    store->setFloat("HOME", 77.25f);
    for (int i = 0; i < 40; ++i) store->setString("note" + std::to_string(i), std::string(30, 'n'));
  }
  const std::string sound = test::readBytes(made.prefsFile());
  ASSERT_TRUE(test::readBytes(made.prefsFile() + "-wal").empty()) << "the journal is folded at close";
  int flips = 0, readable = 0, kept = 0, savedAgain = 0;
  std::vector<std::string> faults;
  // The 100 header bytes but the 16 of the magic text, which no reader gets past, and the first
  // page's 12-byte header.
  for (std::size_t byte = 16; byte < 112; ++byte) {
    for (int bit = 0; bit < 8; ++bit) {
      test::TempFolder folder(true);
      std::string bytes = sound;
      bytes[byte] = static_cast<char>(bytes[byte] ^ (1 << bit));
      test::writeBytes(folder.prefsFile(), bytes);
      ++flips;
      const std::string where = "byte " + std::to_string(byte) + " bit " + std::to_string(bit);
      const bool anyReader = test::keysAnyReaderGets(folder.prefsFile()).size() == 42;
      readable += anyReader;
      {
        auto store = openPrefStore(folder.path(), nullptr);
        const bool all = store->getInt("z2") == 5 && store->getFloat("HOME") == 77.25f &&
                         store->getString("note39") == std::string(30, 'n');
        kept += anyReader && all;
        if (anyReader && !all) faults.push_back(where + ": a reader gets every row, the game does not");
        store->setInt("saved", 1);
      }
      auto again = openPrefStore(folder.path(), nullptr);
      const bool saved = again->persistent() && again->getInt("saved") == 1;
      savedAgain += saved;
      if (!saved) faults.push_back(where + ": the game does not save again");
    }
  }
  for (const std::string& f : faults) ADD_FAILURE() << f;
  std::printf("header flips: %d; a reader gets every row after %d, the game keeps them all after %d; "
              "saves again after %d\n",
              flips, readable, kept, savedAgain);
}

}  // namespace
}  // namespace rl
