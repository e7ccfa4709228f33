// Screenshots of every scene, and of the pages players reach inside them, at
// the phone and tablet sizes the game is made for, written into the build
// tree (screenshots/) for review. Each is checked to be drawn cleanly: the
// game exits well, logs no missing picture, mesh or flat terrain, and the
// picture has the size asked for and real content. Pixels are not compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "backends/desktop/virtual_display.h"
#include "support/picture_file.h"

namespace rl {
namespace {

namespace fs = std::filesystem;

struct Shot {
  std::string name;   // the file's name: the scene, or the scene and the page shown
  std::string scene;
  float seconds = 1.5f;
  std::string script;  // input script lines, empty for none
  std::string extra;   // further options
};

void PrintTo(const Shot& s, std::ostream* os) { *os << s.name; }

const std::pair<int, int> kSizes[] = {{800, 480}, {1280, 720}, {1920, 1080}, {2400, 1080}, {2048, 1536}};

std::vector<Shot> shots() {
  std::vector<Shot> out;
  for (const auto& f : fs::directory_iterator(fs::path(RL_SOURCE_DIR) / "assets/scenes"))
    if (f.path().extension() == ".json") out.push_back({f.path().stem().string(), f.path().stem().string(), 1.5f, "", ""});
  std::sort(out.begin(), out.end(), [](const Shot& a, const Shot& b) { return a.name < b.name; });
  for (Shot& s : out) {
    if (s.scene == "Splash") s.seconds = 0.8f;  // it leaves for the menu after a second
    if (s.scene == "LoadingScene") s.seconds = 0.3f, s.extra = "--set sv_LoadScene=Traffic";
  }
  const std::string open = "@0.5 tap TutorialOverlay\n";
  out.push_back({"MainMenu-Selection", "MainMenu", 8, "", ""});
  out.push_back({"CarSelection-Locked", "CarSelection", 2, "@1 tap Car10\n", ""});
  out.push_back({"Traffic-Controls", "Traffic", 2, open, ""});
  out.push_back({"Traffic-CheckpointBoard", "Traffic", 2, open + "+0.5 teleport CheckPointLvl3_Activator\n", ""});
  out.push_back({"Traffic-StuntBoard", "Traffic", 2, open + "+0.5 teleport StuntLvl1_Activator\n", ""});
  out.push_back({"Traffic-Paused", "Traffic", 2.5f, open + "+0.5 tap Btn_Pause\n", ""});
  // Out on the north track, the cliff that ends the world ahead.
  out.push_back({"FreeRoam-WorldEdge", "FreeRoam", 5.5f, open + "+0.3 teleport Diamond13\n+0.2 hold CarAccelerator 5\n",
                 "--set sv_btnController=true"});
  // The stunt course as a board starts it, so its result pages know their level.
  const std::string course = "--set sv_levelName=StuntScene01 --set sv_levelTypeStunt=true";
  out.push_back({"StuntScene01-Complete", "StuntScene01", 2.5f, "@0.5 teleport Finish\n", course});
  out.push_back({"StuntScene01-Failed", "StuntScene01", 2.5f, "@0.5 teleport FailZone1\n", course});
  // The guide arrows, the level's clock and the open world's result pages; a best time to beat.
  const std::string traffic = "--set sv_gameModeSelected=Traffic --set sv_btnController=true --pref z2=int:3 --pref BestTime_Level3=float:9.5";
  const std::string level = open + "+0.5 teleport CheckPointLvl3_Activator\n+0.5 tap PlayGame\n";
  std::string gates;
  for (int n = 1; n <= 6; ++n) gates += "+0.4 teleport Checkpoint" + std::to_string(n) + "\n";
  out.push_back({"Traffic-GuideArrow", "Traffic", 2, open, traffic});
  out.push_back({"Traffic-LevelClock", "Traffic", 3.5f, level + "+0.5 teleport Checkpoint1\n+0.5 teleport Checkpoint2\n",
                 traffic});
  out.push_back({"Traffic-LevelComplete", "Traffic", 6, level + gates, traffic});
  out.push_back({"Traffic-LevelFailed", "Traffic", 40, level + "+0.5 teleport Checkpoint1\n", traffic});
  out.push_back({"CheckPoint-RingArrow", "CheckPoint", 2, open, "--set sv_gameModeSelected=CheckPoint --set sv_btnController=true"});
  return out;
}

std::string readText(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class SceneScreenshots : public ::testing::TestWithParam<Shot> {
 protected:
  void SetUp() override {
    if (VirtualDisplay::findServer().empty()) GTEST_SKIP() << "Xvfb is not installed (package xvfb): no screenshots";
    display = std::make_unique<VirtualDisplay>(2400, 1600);
    ASSERT_TRUE(display->running()) << display->error();
    work = fs::temp_directory_path() / ("rl_shots_" + std::to_string(::getpid()) + "_" + GetParam().name);
    fs::create_directories(work);
  }
  void TearDown() override {
    display.reset();
    std::error_code ec;
    fs::remove_all(work, ec);
  }
  std::unique_ptr<VirtualDisplay> display;
  fs::path work;
};

TEST_P(SceneScreenshots, EachSizeIsDrawnCleanly) {
  const Shot& shot = GetParam();
  const fs::path out = fs::path(RL_BINARY_DIR) / "screenshots";
  fs::create_directories(out);
  for (const auto& [w, h] : kSizes) {
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(shot.name + " at " + size);
    const fs::path png = out / (shot.name + "-" + size + ".png"), log = work / (size + ".log");
    fs::remove(png);
    std::string input;
    if (!shot.script.empty()) {
      std::ofstream(work / "input.txt") << shot.script;
      input = " --input '" + (work / "input.txt").string() + "'";
    }
    // Software drawing; a fresh store for each run, as on a new install.
    const fs::path data = work / ("data" + size);
    const std::string cmd = "DISPLAY=" + display->name() + " LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=detect_leaks=0 '" +
                            std::string(RL_RIDGELINE) + "' --scene " + shot.scene + " --frames " +
                            std::to_string(static_cast<int>(shot.seconds * 60)) + " --size " + size +
                            " --quiet --data-dir '" + data.string() + "' --log '" + log.string() + "' --screenshot '" +
                            png.string() + "'" + input + " " + shot.extra + " > '" + log.string() + ".out' 2>&1";
    const int status = std::system(cmd.c_str());
    const std::string text = readText(log) + readText(log.string() + ".out");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << text;
    for (const char* bad : {"[warning] picture", "[error] picture", "[warning] mesh", "drawn as a flat plane"})
      EXPECT_EQ(text.find(bad), std::string::npos) << bad << "\n" << text;

    const std::optional<ImagePixels> picture = readPicture(png);
    ASSERT_TRUE(picture) << png;
    EXPECT_EQ(picture->width, w);
    EXPECT_EQ(picture->height, h);
    // Real content: many colours, not one flat fill.
    EXPECT_GT(distinctColours(*picture), 60);
  }
}

INSTANTIATE_TEST_SUITE_P(Every, SceneScreenshots, ::testing::ValuesIn(shots()),
                         [](const ::testing::TestParamInfo<Shot>& i) {
                           std::string n = i.param.name;
                           std::replace(n.begin(), n.end(), '-', '_');
                           return n;
                         });

}  // namespace
}  // namespace rl
