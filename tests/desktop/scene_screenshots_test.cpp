// Screenshots of every scene, and of the pages players reach inside them, at
// the phone and tablet sizes the game is made for, written into the build
// tree (screenshots/) for review. Each is checked to be drawn cleanly: the
// game exits well, logs no missing picture, mesh or flat terrain, and the
// picture has the size asked for and real content. Pixels are not compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
  // DRIVE on a locked vehicle: the reason over the button, mid-shake.
  out.push_back({"CarSelection-LockedDrive", "CarSelection", 1.7f, "@1 tap Car10\n+0.5 tap Drive\n", ""});
  out.push_back({"MainMenu-LockedDrive", "MainMenu", 7.6f, "@3.5 tap Btn_Traffic\n+3.5 tap Btn_Car05\n+0.3 tap Btn_Drive\n", ""});
  out.push_back({"MainMenu-Settings", "MainMenu", 8.5f, "@3.3 tap Btn_Traffic\n+3.5 tap Btn_Settings\n", ""});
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

// One windowed run on the virtual display that saves its last frame as `png`;
// software drawing, a fresh store in `data` as on a new install. The exit
// status, and the log and what the game printed.
struct ShotRun {
  int status = -1;
  std::string text;
};
ShotRun shoot(const std::string& display, const fs::path& work, const std::string& scene, float seconds,
              const std::string& size, const std::string& script, const std::string& extra, const fs::path& png) {
  const fs::path log = work / (png.stem().string() + ".log"), data = work / ("data-" + png.stem().string());
  std::string input;
  if (!script.empty()) {
    std::ofstream(work / "input.txt") << script;
    input = " --input '" + (work / "input.txt").string() + "'";
  }
  const std::string cmd = "DISPLAY=" + display + " LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=detect_leaks=0 '" +
                          std::string(RL_RIDGELINE) + "' --scene " + scene + " --frames " +
                          std::to_string(static_cast<int>(seconds * 60)) + " --size " + size + " --quiet --data-dir '" +
                          data.string() + "' --log '" + log.string() + "' --screenshot '" + png.string() + "'" + input +
                          " " + extra + " > '" + log.string() + ".out' 2>&1";
  ShotRun r;
  r.status = std::system(cmd.c_str());
  r.text = readText(log) + readText(log.string() + ".out");
  return r;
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
    const fs::path png = out / (shot.name + "-" + size + ".png");
    fs::remove(png);
    const ShotRun run = shoot(display->name(), work, shot.scene, shot.seconds, size, shot.script, shot.extra, png);
    const std::string& text = run.text;
    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << text;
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

// A virtual display of a size, a work folder of the test's own and the
// screenshots folder, for the tests that shoot a set of pictures in one go.
class ShotSet : public ::testing::Test {
 protected:
  void open(int width, int height) {
    if (VirtualDisplay::findServer().empty()) GTEST_SKIP() << "Xvfb is not installed (package xvfb): no screenshots";
    display = std::make_unique<VirtualDisplay>(width, height);
    ASSERT_TRUE(display->running()) << display->error();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    work = fs::temp_directory_path() / ("rl_shots_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    fs::create_directories(work);
    fs::create_directories(out);
  }
  void TearDown() override {
    display.reset();
    std::error_code ec;
    if (!work.empty()) fs::remove_all(work, ec);
  }
  std::unique_ptr<VirtualDisplay> display;
  fs::path work;
  const fs::path out = fs::path(RL_BINARY_DIR) / "screenshots";
};

using PortraitWindow = ShotSet;
using SettingsLook = ShotSet;

// A window taller than it is wide: the hint to turn the phone over the game,
// on a menu, the showcase and the open world, at two phone sizes.
TEST_F(PortraitWindow, TheGameAsksForThePhoneToBeTurned) {
  open(1200, 2400);
  if (!display) return;
  for (const char* scene : {"Menu", "MainMenu", "Traffic"})
    for (const char* size : {"480x800", "1080x2400"}) {
      SCOPED_TRACE(std::string(scene) + " at " + size);
      const fs::path png = out / (std::string(scene) + "-Portrait-" + size + ".png");
      const ShotRun run = shoot(display->name(), work, scene, 1.5f, size, "", "--set sv_btnController=true", png);
      ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.text;
      const std::optional<ImagePixels> p = readPicture(png);
      ASSERT_TRUE(p);
      EXPECT_GT(distinctColours(*p), 60);
    }
}

// Every choice the settings panel offers shows on the picture: each switch's
// look, each quality level, each resolution differs from the picture without
// it, all else the same (a still vehicle in the showcase, the same frame).
// The pictures are kept beside the screenshots for review.
TEST_F(SettingsLook, EveryChoiceChangesWhatThePlayerSees) {
  open(1280, 800);
  if (!display) return;
  struct Choice {
    const char* name;
    const char* prefs;
  };
  // The engine's own level is 3, the list's fourth entry: each other entry is a step from it.
  const Choice choices[] = {
      {"default", ""},
      {"shafts", "--pref Shaft=int:3"},
      {"grading", "--pref amplifyColor=int:3"},
      {"quality0", "--pref Quality=int:0"},
      {"quality1", "--pref Quality=int:1"},
      {"quality2", "--pref Quality=int:2"},
      {"resolution1", "--pref Resolution=int:1"},
      {"resolution2", "--pref Resolution=int:2"},
  };
  std::vector<ImagePixels> pictures;
  for (const Choice& c : choices) {
    SCOPED_TRACE(c.name);
    const fs::path png = out / (std::string("Settings-") + c.name + "-1280x720.png");
    // Parked in the open world, facing along the track: near ground, far hills and the sky.
    const ShotRun run = shoot(display->name(), work, "FreeRoam", 1.0f, "1280x720", "@0.3 tap TutorialOverlay\n",
                              std::string("--set sv_btnController=true ") + c.prefs, png);
    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.text;
    std::optional<ImagePixels> p = readPicture(png);
    ASSERT_TRUE(p);
    pictures.push_back(std::move(*p));
  }
  // The share of pixels that differ clearly from the default picture.
  auto changed = [&](const ImagePixels& a, const ImagePixels& b) {
    size_t n = 0, total = a.rgba.size() / 4;
    for (size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
      int d = 0;
      for (int k = 0; k < 3; ++k) d = std::max(d, std::abs(int(a.rgba[i + k]) - int(b.rgba[i + k])));
      n += d > 12;
    }
    return static_cast<double>(n) / static_cast<double>(total);
  };
  // Fine detail: how much neighbouring pixels differ, on average. A picture
  // drawn at fewer pixels and stretched is softer, though its colours stay.
  auto detail = [](const ImagePixels& p) {
    double sum = 0;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x + 1 < p.width; ++x) {
        const size_t i = (static_cast<size_t>(y) * p.width + x) * 4;
        for (int k = 0; k < 3; ++k) sum += std::abs(int(p.rgba[i + k]) - int(p.rgba[i + 4 + k]));
      }
    return sum / (static_cast<double>(p.width) * p.height);
  };
  const double sharp = detail(pictures[0]);
  for (size_t i = 1; i < pictures.size(); ++i) {
    const double share = changed(pictures[0], pictures[i]), softer = 1 - detail(pictures[i]) / sharp;
    std::printf("%-12s changes %.1f%% of the picture, %.0f%% less fine detail\n", choices[i].name, share * 100,
                softer * 100);
    EXPECT_TRUE(share > 0.01 || softer > 0.1) << choices[i].name << " changes nothing a player sees";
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
