// The game in a real window on a private X display with software drawing:
// it starts, runs frames of a scene and saves a screenshot that shows
// something, and different scenes show different pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "backends/desktop/virtual_display.h"
#include "engine/prefs/pref_store.h"
#include "platform/prefs.h"
#include "support/driving_game.h"
#include "support/picture_file.h"

namespace rl {
namespace {

namespace fs = std::filesystem;

std::string readText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class WindowSmokeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (VirtualDisplay::findServer().empty()) GTEST_SKIP() << "Xvfb is not installed (package xvfb): no window test";
    display = std::make_unique<VirtualDisplay>();
    ASSERT_TRUE(display->running()) << display->error();
    dir = fs::temp_directory_path() / ("rl_window_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The test scenes' own pictures, drawn by the art tool beside a copy of
    // their assets: the game's catalogue does not list them.
    assets = dir / "assets";
    fs::copy(fs::path(RL_SOURCE_DIR) / "tests/desktop/assets", assets, fs::copy_options::recursive);
    std::ofstream(dir / "sounds.json") << "{}";
    const std::string art = std::string("'") + RL_ARTGEN + "' --pictures '" + (assets / "pictures.json").string() +
                            "' --sounds '" + (dir / "sounds.json").string() + "' --font '" + RL_FONT_FILE +
                            "' --out '" + assets.string() + "' > '" + (dir / "art.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(art.c_str()), 0) << readText((dir / "art.log").string());
  }
  void TearDown() override {
    display.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  // Runs the game on a scene of the test assets; returns the exit code.
  int run(const std::string& scene, const std::string& shot) {
    const std::string log = (dir / (scene + ".log")).string();
    // Software drawing; third-party drivers' own leaks are not ours to report.
    const std::string cmd = "DISPLAY=" + display->name() + " LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=detect_leaks=0 '" +
                            std::string(RL_RIDGELINE) + "' --assets '" + assets.string() + "'" +
                            " --scene " + scene + " --frames 12 --size 640x400 --quiet --data-dir '" + dir.string() +
                            "' --log '" + log + "' --screenshot '" + shot + "' > '" + log + ".out' 2>&1";
    const int status = std::system(cmd.c_str());
    lastLog = readText(log) + readText(log + ".out");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::unique_ptr<VirtualDisplay> display;
  fs::path dir, assets;
  std::string lastLog;
};

TEST_F(WindowSmokeTest, ScenesShowInTheWindowAndDiffer) {
  const std::string driveShot = (dir / "drive.png").string(), galleryShot = (dir / "gallery.png").string();
  ASSERT_EQ(run("DesktopDrive", driveShot), 0) << lastLog;
  EXPECT_EQ(lastLog.find("[warning] picture"), std::string::npos) << "every picture the scene names is generated\n"
                                                                  << lastLog;
  ASSERT_EQ(run("DesktopGallery", galleryShot), 0) << lastLog;

  const std::optional<ImagePixels> driveRead = readPicture(driveShot), galleryRead = readPicture(galleryShot);
  ASSERT_TRUE(driveRead && galleryRead);
  const ImagePixels &drive = *driveRead, &gallery = *galleryRead;
  ASSERT_EQ(drive.width, 640);
  ASSERT_EQ(drive.height, 400);
  ASSERT_EQ(gallery.width, 640);

  // Not blank: many distinct colours, not one flat fill.
  EXPECT_GT(distinctColours(drive), 100);
  EXPECT_GT(distinctColours(gallery), 100);

  // The sky of the driving scene fills the top (rows count from the bottom); the gallery's background is dark.
  const unsigned char* topLeft = &drive.rgba[((drive.height - 1 - 10) * 640 + 320) * 4];
  EXPECT_GT(topLeft[2], topLeft[0]) << "sky blue at the top of the driving scene";
  size_t differing = 0;
  for (size_t i = 0; i < drive.rgba.size(); i += 4)
    if (std::abs(drive.rgba[i] - gallery.rgba[i]) + std::abs(drive.rgba[i + 1] - gallery.rgba[i + 1]) +
            std::abs(drive.rgba[i + 2] - gallery.rgba[i + 2]) > 48)
      ++differing;
  EXPECT_GT(differing, drive.rgba.size() / 4 / 3) << "two scenes give clearly different pictures";
}

// The terminal that started the game closes: the window ends as a quit, the drive is stored.
TEST_F(WindowSmokeTest, AHangUpEndsTheWindowedGameAsAQuitThatStoresTheDrive) {
  test::TempFolder run;
  const pid_t pid = test::startDrivingGame(run, {"--size", "640x400"},
                                           {{"DISPLAY", display->name()}, {"LIBGL_ALWAYS_SOFTWARE", "1"},
                                            {"ASAN_OPTIONS", "detect_leaks=0"}});
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(test::waitForDrive(run, 120)) << test::readBytes(run.file("log.txt"));
  // Software drawing is slow: time for the throttle to move the vehicle.
  std::this_thread::sleep_for(std::chrono::seconds(3));
  kill(pid, SIGHUP);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself: " << status;
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGHUP);
  const auto state = nlohmann::json::parse(test::readBytes(run.file("state.json")), nullptr, false);
  ASSERT_TRUE(state.is_object());
  auto store = openPrefStore(run.file("data"), nullptr);
  EXPECT_GT(store->getFloat("HOME"), 0.0f);
  EXPECT_EQ(store->getFloat("HOME"), state["prefs"].value("HOME", 0.0f));
}

TEST_F(WindowSmokeTest, AMissingSceneFailsWithItsName) {
  EXPECT_EQ(run("NoSuchScene", (dir / "none.png").string()), 2);
  EXPECT_NE(lastLog.find("NoSuchScene"), std::string::npos) << lastLog;
}

}  // namespace
}  // namespace rl
