// Bad files and bad commands the game may meet, each tried on a running game with saved
// progress: every one is refused or reported with a line that names what is wrong and where,
// the running scene plays on, and the saved progress is still there afterwards.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_loop.h"
#include "app/options.h"
#include "engine/gui/gui_service.h"
#include "engine/prefs/save_notice.h"
#include "engine/file_text.h"
#include "engine/world.h"
#include "game/register_all.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "prefs/pref_test_support.h"
#include "state/static_variables.h"
#include "support/temp_assets.h"

namespace rl {
namespace {

constexpr const char* kPlayScene = R"({"objects":[
  {"id":1,"name":"Marker","tag":"Player","position":[0,1,0]},
  {"name":"Btn_Play","position":[0.5,0.5,1],"scale":[0,0,1],
   "components":[{"type":"ScreenTexture","fields":{"texture":"play","pixelInset":[-50,-20,100,40]}}]}]})";

// The progress a player has saved, written before and read back after every bad input.
void saveProgress(PrefStore& s) {
  s.setInt("z2", 5);
  s.setFloat("z1", 1234.5f);
  s.setFloat("HOME", 77.25f);
  s.setInt("c2", 1);
  s.setString("Sound", "On");
}

::testing::AssertionResult progressIntact(const PrefStore& s) {
  if (s.getInt("z2") == 5 && s.getFloat("z1") == 1234.5f && s.getFloat("HOME") == 77.25f &&
      s.getInt("c2") == 1 && s.getString("Sound") == "On")
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "z2 " << s.getInt("z2") << ", z1 " << s.getFloat("z1") << ", HOME "
                                       << s.getFloat("HOME") << ", c2 " << s.getInt("c2") << ", Sound '"
                                       << s.getString("Sound") << "'";
}

bool anyLineHas(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

// A world reading a scratch asset folder, with the player's store saved in a scratch data
// folder and the scene "Play" running.
class BadInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::registerAll();
    StaticVariables::restoreStartValues();
    m_assets.write("pictures.json", R"({"play": [200, 80]})");
    m_assets.write("sounds.json", R"({"win": 1.5})");
    m_assets.write("scenes/Play.json", kPlayScene);
    m_assets.write("templates/Broken.json", R"({"objects":[{"name":"Broken","children":[)");
    m_assets.write("templates/Good.json", R"({"objects":[{"name":"Good"}]})");
    openStore();
    saveProgress(*m_store);
    WorldConfig config;
    config.assetRoot = m_assets.root();
    m_world = std::make_unique<World>(config);
    ASSERT_EQ(m_world->loadSceneNow("Play").error(), "");
  }
  void TearDown() override {
    if (m_world) m_world->shutdown();
    m_world.reset();
    Prefs::setStore(nullptr);
    m_store.reset();
    // The progress is on disk, not only in memory.
    auto reopened = openPrefStore(m_data.path(), nullptr);
    EXPECT_TRUE(progressIntact(*reopened));
  }
  void openStore() {
    m_store = openPrefStore(m_data.path(), [this](const std::string& l) { m_storeLog.push_back(l); });
    Prefs::setStore(m_store.get());
  }
  std::string writeScene(const std::string& name, const std::string& bytes) {
    m_assets.write("scenes/" + name + ".json", bytes);
    const std::string path = m_assets.root() + "/scenes/" + name + ".json";
    m_world->addSceneFile(name, path);
    return path;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) m_world->step(1.0f / 60.0f);
  }
  // The scene the game was playing goes on, nothing threw, the progress is unchanged.
  void expectPlayGoesOn(const std::string& what) {
    SCOPED_TRACE(what);
    frames(3);
    EXPECT_EQ(m_world->activeSceneName(), "Play");
    GameObject* marker = m_world->find("Marker");
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->activeInHierarchy());
    for (const std::string& l : m_world->log().lines()) EXPECT_FALSE(World::isHookFailure(l)) << l;
    EXPECT_TRUE(progressIntact(*m_store));
  }

  test::TempAssets m_assets{"badinput"};
  test::TempFolder m_data;
  std::vector<std::string> m_storeLog;
  std::unique_ptr<PrefStore> m_store;
  std::unique_ptr<World> m_world;
};

TEST_F(BadInputTest, BadSceneFilesAreRefusedByNameAndPlayGoesOn) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string error;  // after the file's path
  };
  const Case cases[] = {
      {"Truncated", std::string(kPlayScene).substr(0, std::string(kPlayScene).size() / 2), ": malformed JSON"},
      {"CutAfterOneByte", "{", ": malformed JSON"},
      {"Empty", "", ": malformed JSON"},
      {"Binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), ": malformed JSON"},
      {"NotAnObjectList", "[1, 2, 3]", R"(: expected an object with an "objects" array)"},
      {"WrongTypeOfField",
       R"({"objects":[{"name":"A","components":[{"type":"ScreenTexture","fields":{"pixelInset":"wide"}}]}]})",
       ": object 'A': component 'ScreenTexture': field 'pixelInset': "},
      {"WrongTypeOfPosition", R"({"objects":[{"name":"A","position":"up"}]})", ": object 'A': field 'position': "},
      {"WrongTypeOfName", R"({"objects":[{"name":7}]})", ": object 'GameObject': 'name' must be a string"},
      {"UnknownComponent", R"({"objects":[{"name":"A","components":[{"type":"Teleporter"}]}]})",
       ": object 'A': component 'Teleporter': unknown component type"},
      {"UnknownField",
       R"({"objects":[{"name":"A","components":[{"type":"ScreenTexture","fields":{"mf_speed":1}}]}]})",
       ": object 'A': component 'ScreenTexture': field 'mf_speed': unknown field"},
      {"UnknownObjectKey", R"({"objects":[{"name":"A","colour":"red"}]})", ": object 'A': unknown key 'colour'"},
      {"ReferenceToNothing",
       R"({"objects":[{"name":"A","components":[{"type":"GameManager","fields":{"mg_playerCar":{"ref":42}}}]}]})",
       ": object 'A': component 'GameManager': field 'mg_playerCar': reference to object id 42, which does not exist"},
      {"ParentThatIsNot", R"({"objects":[{"name":"A","parent":9}]})", ": object 'A': parent id 9 names no object"},
      {"UnknownTemplate", R"({"objects":[{"template":"Nowhere"}]})", ": object 'Nowhere': unknown or broken template 'Nowhere'"},
      {"BrokenTemplate", R"({"objects":[{"template":"Broken"}]})", ": object 'Broken': unknown or broken template 'Broken'"},
      {"TemplateNamedAsAPath", R"({"objects":[{"template":"../scenes/Play"}]})",
       ": object '../scenes/Play': unknown or broken template '../scenes/Play'"},
      {"DeepNesting", std::string(5000, '[') + std::string(5000, ']'), ": nesting deeper than the limit"},
  };
  int tried = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = writeScene(c.name, c.bytes);
    m_world->log().clear();
    SceneManager::loadScene(c.name);
    frames(1);
    const std::string wanted = "[error] " + path + c.error;
    EXPECT_TRUE(anyLineHas(m_world->log().lines(), wanted))
        << "wanted a line with: " << wanted << "\nfirst line: "
        << (m_world->log().lines().empty() ? "none" : m_world->log().lines().front());
    expectPlayGoesOn(c.name);
    ++tried;
  }
  std::printf("bad scene files tried: %d\n", tried);
}

TEST_F(BadInputTest, MissingFilesAndAssetsAreNamed) {
  int tried = 0;
  // A scene of the build whose file has gone, and one that was never there.
  const std::string gone = writeScene("Gone", kPlayScene);
  std::filesystem::remove(gone);
  m_world->log().clear();
  SceneManager::loadScene("Gone");
  frames(1);
  EXPECT_TRUE(m_world->log().contains("[error] scene 'Gone': cannot read " + gone));
  expectPlayGoesOn("scene file gone");
  SceneManager::loadScene("Nowhere");
  frames(1);
  EXPECT_TRUE(m_world->log().contains("[error] scene 'Nowhere' is not in the build"));
  expectPlayGoesOn("scene not in the build");
  EXPECT_EQ(Resources::load("Missing"), nullptr);
  EXPECT_TRUE(m_world->log().contains("[error] template 'Missing' does not exist"));
  EXPECT_EQ(Resources::load("Broken"), nullptr);
  EXPECT_TRUE(anyLineHas(m_world->log().lines(), "[error] templates/Broken.json: malformed JSON"));
  expectPlayGoesOn("templates missing or broken");
  tried += 4;

  // A scene whose pictures, sounds and heights are not there still loads and plays; each
  // missing asset is named once.
  writeScene("Sparse", R"({"objects":[
    {"id":1,"name":"Marker","position":[0,1,0]},
    {"name":"Sign","position":[0.5,0.5,1],"scale":[0,0,1],
     "components":[{"type":"ScreenTexture","fields":{"texture":"nopicture"}}]},
    {"name":"Horn","components":[{"type":"AudioSource","fields":{"clip":"nosound","playOnAwake":true}}]},
    {"name":"Hill","components":[{"type":"TerrainCollider","fields":{"columns":4,"rows":4,"spacing":1,
     "heightmap":"heights/none.txt"}}]}]})");
  m_world->log().clear();
  SceneManager::loadScene("Sparse");
  frames(3);
  EXPECT_EQ(m_world->activeSceneName(), "Sparse");
  const auto& lines = m_world->log().lines();
  EXPECT_TRUE(anyLineHas(lines, "[error] picture 'nopicture' is neither in pictures.json"));
  EXPECT_TRUE(anyLineHas(lines, "[error] sound 'nosound' is neither in sounds.json"));
  EXPECT_TRUE(anyLineHas(lines, "heightmap 'heights/none.txt' not found"));
  for (const std::string& l : lines) EXPECT_FALSE(World::isHookFailure(l)) << l;
  EXPECT_TRUE(progressIntact(*m_store));
  tried += 3;
  std::printf("missing files and assets tried: %d\n", tried);
}

// Things at a file's name that are no file, or a file far too large for its kind: each is
// refused by name and the game goes on; none hangs the game or fills its memory. Each runs in a
// child, so that a hang fails the case instead of stalling the suite.
TEST_F(BadInputTest, FilesThatAreNoFilesOrTooLargeAreRefusedByName) {
  namespace fs = std::filesystem;
  const std::string root = m_assets.root();
  auto pipe = [](const std::string& p) {
    fs::create_directories(fs::path(p).parent_path());
    ASSERT_EQ(mkfifo(p.c_str(), 0600), 0) << p;
  };
  auto zeroes = [](const std::string& p) {
    fs::create_directories(fs::path(p).parent_path());
    fs::create_symlink("/dev/zero", p);
  };
  auto folder = [](const std::string& p) { fs::create_directories(p); };
  auto huge = [](const std::string& p) {
    fs::create_directories(fs::path(p).parent_path());
    test::writeBytes(p, "{");
    ASSERT_EQ(truncate(p.c_str(), 40l << 20), 0);
  };
  struct Case {
    const char* name;
    std::string file;                                  // under the asset folder
    std::function<void(const std::string&)> make;
    std::string scene;                                 // loaded as "Case"; empty: the file is the scene
    std::string wanted;                                // a part of some log line
  };
  const std::string terrain = R"({"objects":[{"name":"Hill","components":[{"type":"TerrainCollider","fields":
    {"columns":4,"rows":4,"spacing":1,"heightmap":"HEIGHTS"}}]}]})";
  auto withHeights = [&](const std::string& heights) {
    std::string s = terrain;
    s.replace(s.find("HEIGHTS"), 7, heights);
    return s;
  };
  const Case cases[] = {
      {"SceneIsAPipe", "scenes/Case.json", pipe, "", "cannot read " + root + "/scenes/Case.json: it is not a regular file"},
      // A link out of the asset folder is refused before anything is read through it.
      {"SceneIsEndlessZeroes", "scenes/Case.json", zeroes, "", "/scenes/Case.json: it is a link to /dev/zero, outside the folder"},
      {"SceneIsAFolder", "scenes/Case.json", folder, "", "/scenes/Case.json: it is not a regular file"},
      {"SceneIsHuge", "scenes/Case.json", huge, "", "/scenes/Case.json: it is larger than 32 MB"},
      {"TemplateIsAPipe", "templates/Piped.json", pipe, R"({"objects":[{"template":"Piped"}]})",
       "[error] templates/Piped.json: cannot read it: it is not a regular file"},
      {"TemplateIsEndlessZeroes", "templates/Piped.json", zeroes, R"({"objects":[{"template":"Piped"}]})",
       "[error] templates/Piped.json: cannot read it: it is a link to /dev/zero, outside the folder"},
      {"HeightmapIsAPipe", "heights/pipe.txt", pipe, withHeights("heights/pipe.txt"),
       "heightmap 'heights/pipe.txt' is not a regular file"},
      {"HeightmapIsHuge", "heights/huge.txt", huge, withHeights("heights/huge.txt"),
       "heightmap 'heights/huge.txt' is larger than 32 MB"},
      {"HeightmapOutsideTheAssets", "", nullptr, withHeights("../../../../../../../etc/passwd"),
       "heightmap '../../../../../../../etc/passwd' is not a name inside the asset folder"},
      {"HeightmapByAbsolutePath", "", nullptr, withHeights("/etc/passwd"),
       "heightmap '/etc/passwd' is not a name inside the asset folder"},
      {"PictureIsAPipe", "pictures/piped.png", pipe,
       R"({"objects":[{"name":"Sign","position":[0.5,0.5,1],"scale":[0,0,1],
          "components":[{"type":"ScreenTexture","fields":{"texture":"piped"}}]}]})",
       "[error] pictures/piped.png: cannot read it: it is not a regular file"},
      {"SoundIsAPipe", "sounds/piped.wav", pipe,
       R"({"objects":[{"name":"Horn","components":[{"type":"AudioSource","fields":{"clip":"piped","playOnAwake":true}}]}]})",
       "[error] sounds/piped.wav: cannot read it: it is not a regular file"},
  };
  int tried = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.make) c.make(root + "/" + c.file);
    if (!c.scene.empty()) writeScene("Case", c.scene);
    else m_world->addSceneFile("Case", root + "/scenes/Case.json");
    const test::ChildOutput child = test::runInChild([&] {
      m_world->log().clear();
      SceneManager::loadScene("Case");
      frames(3);
      std::string out = "scene " + m_world->activeSceneName() + "\n";
      for (const std::string& l : m_world->log().lines()) out += l + "\n";
      return out;
    }, 20);
    ASSERT_FALSE(child.failed) << "the game hung or died:\n" << child.text;
    EXPECT_NE(child.text.find(c.wanted), std::string::npos) << child.text;
    EXPECT_EQ(child.text.find("root:"), std::string::npos) << "a file outside the assets reached the log";
    if (!c.file.empty()) fs::remove_all(root + "/" + c.file);
    fs::remove(root + "/scenes/Case.json");
    ++tried;
  }
  // The picture index itself, read when the world starts.
  pipe(root + "/pictures.json.pipe");
  fs::rename(root + "/pictures.json", root + "/pictures.json.kept");
  fs::rename(root + "/pictures.json.pipe", root + "/pictures.json");
  const test::ChildOutput index = test::runInChild([&] {
    WorldConfig config;
    config.assetRoot = root;
    World world(config);
    return world.log().contains("[error] pictures.json: cannot read it: it is not a regular file") ? "named" : "not named";
  }, 20);
  fs::remove(root + "/pictures.json");
  fs::rename(root + "/pictures.json.kept", root + "/pictures.json");
  EXPECT_FALSE(index.failed);
  EXPECT_EQ(index.text, "named");
  ++tried;
  expectPlayGoesOn("after the refused files");
  std::printf("files that are no files or too large tried: %d\n", tried);
}

// A damaged preference file is kept aside byte for byte and named; the game plays on with a
// working store. Nothing of the progress it held is deleted.
TEST_F(BadInputTest, TruncatedOrForeignPreferenceFilesAreKeptAsideAndNamed) {
  m_world->shutdown();
  m_world.reset();
  Prefs::setStore(nullptr);
  m_store.reset();
  const std::string file = m_data.prefsFile();
  const std::string whole = test::readBytes(file);
  ASSERT_GT(whole.size(), 4096u);
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"TruncatedMidPage", whole.substr(0, whole.size() / 2 + 100)},
      {"TruncatedToTheHeaderPage", whole.substr(0, 4096)},
      {"TruncatedInsideTheHeader", whole.substr(0, 60)},
      {"NotADatabase", "z2=5\nz1=1234.5\n"},
  };
  int tried = 0, aside = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::writeBytes(file, c.bytes);
    m_storeLog.clear();
    openStore();
    ASSERT_TRUE(m_store->persistent());
    ASSERT_EQ(m_storeLog.size(), 1u);
    EXPECT_NE(m_storeLog[0].find("Preference store error: " + file + " is damaged ("), std::string::npos)
        << m_storeLog[0];
    const std::string movedTo = file + ".corrupt-" + std::to_string(++aside);
    EXPECT_NE(m_storeLog[0].find("moved it to " + movedTo), std::string::npos) << m_storeLog[0];
    EXPECT_TRUE(test::sameBytes(c.bytes, test::readBytes(movedTo)));
    // The game goes on with the new store, which saves.
    m_store->setInt("z2", 1);
    Prefs::setStore(nullptr);
    m_store.reset();
    ++tried;
  }
  // The whole file was kept too: put back, it brings the progress back.
  test::writeBytes(file, whole);
  std::filesystem::remove(file + "-wal");
  std::printf("damaged preference files tried: %d\n", tried);
}

// A file whose keys fell out of order passes the database's quick check and reads whole, but a
// lookup in it misses rows that are there: a later save would land beside the old row, and the
// next start could bring the old value back. Its values are carried into a new file instead.
TEST_F(BadInputTest, APreferenceFileWithKeysOutOfOrderIsReplacedWithEveryValueKept) {
  for (int i = 1; i <= 120; ++i) m_store->setString("note" + std::to_string(i), std::string(40, 'n'));
  m_world->shutdown();
  m_world.reset();
  Prefs::setStore(nullptr);
  m_store.reset();
  const std::string file = m_data.prefsFile();
  std::string bytes = test::readBytes(file);
  // "&ote50" sorts before every other key, in the middle of the table. The key may stand in the
  // file more than once: a SQLite built without secure delete (the browser build's; Debian's
  // has it) leaves the bytes of rows it rewrote in free space, so every copy is changed to be
  // sure the live row is.
  size_t copies = 0;
  for (size_t at = bytes.find("note50"); at != std::string::npos; at = bytes.find("note50", at + 1), ++copies)
    bytes[at] = '&';
  ASSERT_GT(copies, 0u);
  test::writeBytes(file, bytes);

  m_storeLog.clear();
  openStore();
  ASSERT_EQ(m_storeLog.size(), 1u);
  EXPECT_NE(m_storeLog[0].find("Preference store error: " + file +
                               " is damaged (it failed its check: row not in PRIMARY KEY order for prefs); moved it to " +
                               file + ".corrupt-1 and carried its 125 saved values over into a new file"),
            std::string::npos)
      << m_storeLog[0];
  EXPECT_TRUE(m_store->persistent());
  EXPECT_TRUE(progressIntact(*m_store));
  EXPECT_EQ(m_store->getString("&ote50"), std::string(40, 'n'));
  EXPECT_TRUE(test::sameBytes(bytes, test::readBytes(file + ".corrupt-1")));
  // Saves land where the next start finds them.
  m_store->setInt("z2", 6);
  m_store.reset();
  m_storeLog.clear();
  openStore();
  EXPECT_TRUE(m_storeLog.empty()) << m_storeLog.front();
  EXPECT_EQ(m_store->getInt("z2"), 6);
  m_store->setInt("z2", 5);
  std::printf("damaged but readable preference file: 1 tried\n");
}

// Asset files are read only from inside the asset folder: a link that leads out of it is refused
// as a name with ".." is, a link inside it is followed, a loop of links and a name with a NUL are
// refused by name; the scene plays on.
TEST_F(BadInputTest, LinksOutOfTheAssetFolderLoopsAndNulNamesAreRefusedByName) {
  namespace fs = std::filesystem;
  test::TempFolder outside;
  test::writeBytes(outside.file("Secret.json"), R"({"objects":[{"name":"Secret"}]})");
  const std::string templates = m_assets.root() + "/templates/";
  fs::create_symlink(outside.file("Secret.json"), templates + "Outside.json");
  fs::create_symlink("Good.json", templates + "Inside.json");
  fs::create_symlink("Loop.json", templates + "Loop.json");
  fs::create_symlink(outside.path(), m_assets.root() + "/elsewhere");
  struct Row {
    std::string name;
    bool loads;
    std::string line;  // the refusal, "" when it loads
  };
  const Row rows[] = {
      {"Inside", true, ""},
      {"Outside", false, "[error] templates/Outside.json: cannot read it: it is a link to " +
                             fs::canonical(outside.file("Secret.json")).string() + ", outside the folder " +
                             m_assets.root()},
      {"Loop", false, "[error] templates/Loop.json: cannot read it: it is a symbolic link that leads round in a loop"},
      {std::string("Good.json\0x", 11), false,
       "[error] template '" + std::string("Good.json\0x", 11) + "': a name with a NUL byte in it is refused"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    m_world->log().clear();
    EXPECT_EQ(m_world->loadTemplate(r.name) != nullptr, r.loads);
    if (!r.line.empty()) {
      EXPECT_TRUE(m_world->log().contains(r.line)) << m_world->log().lines().front();
    }
  }
  // A name that goes through a linked folder is a way out too.
  const FileRead through = m_world->readAsset("elsewhere/Secret.json", file_caps::kTemplate);
  EXPECT_FALSE(through.bytes);
  EXPECT_NE(through.problem.find("outside the folder"), std::string::npos) << through.problem;
  expectPlayGoesOn("after the links");
}

// The disk fills while a scene plays and the game saves progress: one line says so, the screen
// says once that progress can't be saved right now, the game plays on with its values in memory
// and keeps them waiting. When space comes back, whatever happens next (a write, a scene load, a
// pause, the quit) saves every change that waited: nothing of the run is lost.
TEST_F(BadInputTest, AFullDiskHoldsTheRunsChangesUntilSpaceComesBack) {
  m_world->shutdown();
  m_world.reset();
  Prefs::setStore(nullptr);
  m_store.reset();
  struct Row {
    const char* name;
    std::function<void(World&)> then;  // once space is back
  };
  const Row rows[] = {
      {"the next write", [](World&) { Prefs::setInt("after", 1); }},
      {"a scene load", [](World& w) { w.loadSceneNow("Play").error(); }},
      {"a pause", [](World& w) { w.setTimeScale(0); }},
      {"the quit", [](World& w) { w.applicationQuit(); }},
  };
  int run = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const std::string prefix = "r" + std::to_string(run++) + "-";
    const test::ChildOutput child = test::runInChild([&] {
      std::vector<std::string> storeLog;
      // Kept past the end: the store's own last try at closing must not be what saves.
      auto* store = openPrefStore(m_data.path(), [&](const std::string& l) { storeLog.push_back(l); }).release();
      Prefs::setStore(store);
      WorldConfig config;
      config.assetRoot = m_assets.root();
      auto* world = new World(config);
      if (!world->loadSceneNow("Play").error().empty()) return std::string("no scene");
      struct stat db {}, wal {};
      stat(m_data.prefsFile().c_str(), &db);
      stat((m_data.prefsFile() + "-wal").c_str(), &wal);
      const rlim_t limit = static_cast<rlim_t>(std::max(db.st_size, wal.st_size));
      rlimit fileSize{};
      getrlimit(RLIMIT_FSIZE, &fileSize);
      const rlim_t roomy = fileSize.rlim_max;
      fileSize.rlim_cur = limit;
      signal(SIGXFSZ, SIG_IGN);
      if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) return std::string("no limit");
      // What the game saves while it plays: a long run of pickups and distance.
      auto* gui = world->service<GuiService>();
      int noticeFrames = 0, noticeShowings = 0;
      bool wasShown = false;
      for (int i = 0; i < 900; ++i) {
        if (i < 300) {
          Prefs::setFloat("z1", Prefs::getFloat("z1") + 10);
          Prefs::setString(prefix + std::to_string(i), std::string(2000, 'x'));
        }
        world->step(1.0f / 60.0f);
        bool shown = false;
        for (const auto& d : gui->drawList()) shown = shown || d.text == SaveNoticeService::kText;
        noticeFrames += shown;
        noticeShowings += shown && !wasShown;
        wasShown = shown;
      }
      std::ostringstream out;
      out << "marker " << (world->find("Marker") != nullptr) << " z1 " << Prefs::getFloat("z1") << " held "
          << store->savingHeldBack() << " lines " << storeLog.size() << " notice " << noticeShowings << " for "
          << noticeFrames << " frames\n";
      fileSize.rlim_cur = roomy;
      if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) return std::string("no room again");
      r.then(*world);
      out << "then held " << store->savingHeldBack() << "\n";
      for (const std::string& l : storeLog) out << l << "\n";
      return out.str();
    });
    ASSERT_FALSE(child.failed) << child.text;
    EXPECT_EQ(child.text.rfind("marker 1 z1 4234.5 held 1 lines 1 notice 1 for 480 frames\nthen held 0\n", 0), 0u)
        << child.text;
    EXPECT_NE(child.text.find("failed ("), std::string::npos) << child.text;
    EXPECT_NE(child.text.find("the change waits in memory and is saved as soon as the file takes it again"),
              std::string::npos)
        << child.text;
    EXPECT_NE(child.text.find("Preference store: the changes that waited in memory are saved to"), std::string::npos)
        << child.text;
    m_storeLog.clear();
    openStore();
    EXPECT_TRUE(m_storeLog.empty()) << m_storeLog.front();
    EXPECT_FLOAT_EQ(m_store->getFloat("z1"), 4234.5f) << "every pickup of the run";
    int kept = 0;
    for (int i = 0; i < 300; ++i) kept += m_store->getString(prefix + std::to_string(i)) == std::string(2000, 'x');
    EXPECT_EQ(kept, 300);
    m_store->setFloat("z1", 1234.5f);
    Prefs::setStore(nullptr);
    m_store.reset();
  }
  openStore();
  std::printf("full disks during play, then space again: %zu tried\n", std::size(rows));
}

// Command lines and scripts that the executable refuses: it says what is wrong, exits 2, and
// the saved progress is untouched, even by --pref values given with the bad option.
TEST(BadCommandTest, RefusedRunsLeaveTheSavedProgressUntouched) {
  test::TempAssets assets("badcommand");
  assets.write("scenes/Play.json", kPlayScene);
  assets.write("pictures.json", R"({"play": [200, 80]})");
  test::TempFolder data;
  {
    auto store = openPrefStore(data.path(), nullptr);
    saveProgress(*store);
  }
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string script;  // written to the --input file when not empty
    std::string error;
  };
  test::TempFolder scripts;
  const std::string scriptPath = scripts.file("script.txt");
  namespace fs = std::filesystem;
  fs::create_symlink(data.prefsFile(), scripts.file("link-to-store"));
  fs::create_symlink(data.prefsFile() + "-journal", scripts.file("link-to-journal"));
  fs::create_hard_link(data.prefsFile(), scripts.file("hard-link"));
  for (const char* loop : {"loop.txt", "loop-folder"}) fs::create_symlink(loop, scripts.file(loop));
  const std::vector<std::string> base = {"--headless", "--quiet", "--assets", assets.root(), "--data-dir", data.path(),
                                         "--scene", "Play", "--pref", "z2=int:0", "--pref", "z1=float:0",
                                         "--frames", "5"};
  const Case cases[] = {
      {"UnknownStateField", {"--set", "sv_nothing=1"}, "", "--set: the state record has no field 'sv_nothing'"},
      {"StateFieldOfWrongType", {"--set", "sv_levelComplete=maybe"}, "", "--set sv_levelComplete: expects true or false"},
      {"SceneNotInTheBuild", {"--scene", "Nowhere"}, "", "scene 'Nowhere' is not in the build"},
      {"UnreadableScript", {"--input", "/nonexistent/script.txt"}, "", "cannot read the input script '/nonexistent/script.txt'"},
      {"ScriptLineWithoutTime", {}, "tap Btn_Play\n", "line 1: a line starts with its time"},
      {"ScriptUnknownCommand", {}, "@0 tap Btn_Play\n@1 fly Btn_Play\n", "line 2: unknown command 'fly'"},
      {"ScriptUnknownKey", {}, "@0 key Hyperdrive\n", "line 1: unknown key 'Hyperdrive'"},
      {"ScriptBadNumber", {}, "@0 axis Vertical full\n", "line 1: 'full' is not a number"},
      // A terminal never gets the bytes themselves.
      {"ScriptWithControlBytes", {}, "@0 fly\x1b[2J\x07\n", "line 1: unknown command 'fly\\x1b[2J\\x07'"},
      {"ScriptWithBytesThatAreNotUtf8", {}, "@0 \xc3\x28\xff \xc3\xa9\n", "line 1: unknown command '\\xc3(\\xff'"},
      {"ScriptIsAFolder", {"--input", data.path()}, "", "cannot read the input script '" + data.path() + "': is not a regular file"},
      {"LogOverTheStore", {"--log", data.prefsFile()}, "", "--log '" + data.prefsFile() + "' names the preference store"},
      {"LogOverTheJournal", {"--log", data.path() + "/../" + fs::path(data.path()).filename().string() + "/prefs.db-wal"}, "",
       "names the preference store"},
      {"StateOverTheStoreByLink", {"--state", scripts.file("link-to-store")}, "", "--state '" + scripts.file("link-to-store") + "' names the preference store"},
      {"StateOverADanglingLinkToTheJournal", {"--state", scripts.file("link-to-journal")}, "", "names the preference store"},
      {"ScreenshotOverAHardLinkOfTheStore", {"--screenshot", scripts.file("hard-link")}, "", "--screenshot '" + scripts.file("hard-link") + "' names the preference store"},
      {"StateInAFolderThatIsNot", {"--state", "/nonexistent/state.json"}, "", "cannot write the state file '/nonexistent/state.json' (No such file or directory)"},
      {"StateIsAFolder", {"--state", scripts.path()}, "", "cannot write the state file '" + scripts.path() + "' (Is a directory)"},
      // A loop of links is named as one, not as a missing file.
      {"ScriptThatIsALoop", {"--input", scripts.file("loop.txt")}, "",
       "cannot read the input script '" + scripts.file("loop.txt") + "': is a symbolic link that leads round in a loop"},
      {"AssetsThatAreALoop", {"--assets", scripts.file("loop-folder")}, "",
       "--assets '" + scripts.file("loop-folder") + "' is not a folder that can be read (a symbolic link that leads round in a loop)"},
      {"LogThatIsALoop", {"--log", scripts.file("loop.txt")}, "",
       "cannot write the log file '" + scripts.file("loop.txt") + "' (Too many levels of symbolic links)"},
  };
  const auto before = test::folderContents(data.path());
  int tried = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = base;
    args.insert(args.end(), c.args.begin(), c.args.end());
    if (!c.script.empty()) {
      test::writeBytes(scriptPath, c.script);
      args.insert(args.end(), {"--input", scriptPath});
    }
    const app::ParseResult parsed = app::parseOptions(args);
    ASSERT_EQ(parsed.error, "");
    ::testing::internal::CaptureStderr();
    const int code = app::runHeadless(parsed.options);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    EXPECT_NE(err.find(c.error), std::string::npos) << err;
    EXPECT_EQ(test::folderDifferences(before, test::folderContents(data.path())), "");
    StaticVariables::restoreStartValues();
    ++tried;
  }
  // An input script that is a pipe nobody writes to is refused at once, not waited on.
  ASSERT_EQ(mkfifo(scripts.file("pipe.txt").c_str(), 0600), 0);
  const test::ChildOutput piped = test::runInChild([&] {
    std::vector<std::string> args = base;
    args.insert(args.end(), {"--input", scripts.file("pipe.txt")});
    ::testing::internal::CaptureStderr();
    const int code = app::runHeadless(app::parseOptions(args).options);
    return std::to_string(code) + " " + ::testing::internal::GetCapturedStderr();
  }, 20);
  EXPECT_FALSE(piped.failed) << piped.text;
  EXPECT_EQ(piped.text, "2 ridgeline: cannot read the input script '" + scripts.file("pipe.txt") + "': is not a regular file\n");
  EXPECT_EQ(test::folderDifferences(before, test::folderContents(data.path())), "");
  ++tried;
  // Options that do not parse never reach the game.
  const std::vector<std::vector<std::string>> unparsed = {
      {"--fps", "0"}, {"--frames", "many"}, {"--size", "800x"}, {"--pref", "z2=int:"}, {"--pref", "z2"},
      {"--scene"},    {"--set", "novalue"}, {"--seconds", "nan"}, {"--fps", "1e9"}, {"--bogus"},
      {"--data-dir", ""}, {"--seconds", "1e300"}, {"--seconds", "5e18"}, {"--frames", "99999999999"}};
  for (const auto& args : unparsed) {
    EXPECT_NE(app::parseOptions(args).error, "") << args.front();
    ++tried;
  }
  std::printf("bad command lines and scripts tried: %d\n", tried);
}

// A script command that finds nothing ends the run with code 4 and the line's number; the
// progress the run had made stays saved.
TEST(BadCommandTest, AScriptCommandThatFindsNothingEndsTheRunByLine) {
  test::TempAssets assets("badscript");
  assets.write("scenes/Play.json", kPlayScene);
  assets.write("pictures.json", R"({"play": [200, 80]})");
  test::TempFolder data;
  const std::string script = data.path() + "/script.txt";
  test::writeBytes(script, "@0 tap Btn_Play\n@0.5 tap Btn_Nothing\n@1 quit\n");
  const app::ParseResult parsed = app::parseOptions({"--headless", "--assets", assets.root(), "--data-dir", data.path(),
                                                     "--scene", "Play", "--pref", "z2=int:5", "--input", script,
                                                     "--log", data.path() + "/log.txt"});
  ASSERT_EQ(parsed.error, "");
  ::testing::internal::CaptureStdout();
  const int code = app::runHeadless(parsed.options);
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 4);
  EXPECT_NE(test::readBytes(data.path() + "/log.txt")
                .find("[automation] input script line 2: no active screen texture, button or text named 'Btn_Nothing'"),
            std::string::npos);
  auto store = openPrefStore(data.path(), nullptr);
  EXPECT_EQ(store->getInt("z2"), 5);
  StaticVariables::restoreStartValues();
}

// An asset index that is no file (a pipe, a device) is refused by name in the run's log, though
// the world reads it before the log has anywhere to go.
TEST(BadCommandTest, AnAssetIndexThatIsNoFileIsNamedInTheLog) {
  namespace fs = std::filesystem;
  struct Row {
    const char* name;
    std::function<void(const std::string&)> make;
    const char* why;
  };
  const Row rows[] = {
      {"a pipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "it is not a regular file"},
      {"a link to a device", [](const std::string& p) { fs::create_symlink("/dev/null", p); },
       "it is a link to /dev/null, outside the folder"},
  };
  for (const char* index : {"pictures.json", "sounds.json"})
    for (const Row& r : rows) {
      SCOPED_TRACE(std::string(index) + " as " + r.name);
      test::TempAssets assets("oddindex");
      assets.write("scenes/Play.json", kPlayScene);
      assets.write("pictures.json", R"({"play": [200, 80]})");
      assets.write("sounds.json", R"({"win": 1.5})");
      fs::remove(assets.root() + "/" + index);
      r.make(assets.root() + "/" + index);
      test::TempFolder data;
      const std::string log = data.file("log.txt");
      const app::ParseResult parsed =
          app::parseOptions({"--headless", "--quiet", "--assets", assets.root(), "--data-dir", data.path(), "--scene",
                             "Play", "--frames", "3", "--log", log});
      ASSERT_EQ(parsed.error, "");
      EXPECT_EQ(app::runHeadless(parsed.options), 0);
      EXPECT_NE(test::readBytes(log).find(std::string("[error] ") + index + ": cannot read it: " + r.why),
                std::string::npos)
          << test::readBytes(log);
      StaticVariables::restoreStartValues();
    }
}

}  // namespace
}  // namespace rl
