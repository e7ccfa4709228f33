// The picture and sound generator: every listed picture at exactly its size,
// every listed sound as a wave of its length, bad entries named while the
// good ones are still made.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <array>
#include <cmath>

#include "support/picture_file.h"

namespace {

namespace fs = std::filesystem;

// Each test writes pictures.json and sounds.json into a temporary directory, calls run() to start
// the generator as a child process, then judges it by its exit code, its log and the files under
// out. run() always passes both list paths, so a test without sounds still writes an empty object.
class ArtGeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side apart. Tests within one process
    // share the path, so TearDown has to empty it before the next SetUp.
    dir = fs::temp_directory_path() / ("rl_art_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ec;
    // The overload with an error code does not throw, so a failed removal is ignored.
    fs::remove_all(dir, ec);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before run()
  // starts the generator.
  void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
  // Returns the generator's exit code, or -1 when it did not exit normally, for example after a
  // signal. The options go in unquoted, so "--scale 2" reaches the generator as two arguments.
  int run(const std::string& options = "") {
    const std::string cmd = std::string("'") + RL_ARTGEN + "' " + options + " --pictures '" +
                            (dir / "pictures.json").string() +
                            "' --sounds '" + (dir / "sounds.json").string() + "' --font '" + RL_FONT_FILE +
                            "' --out '" + (dir / "out").string() + "' > '" + (dir / "log").string() + "' 2>&1";
    // The shell empties the log file at each run, so the member log holds the output of the latest
    // run only, standard error included.
    const int status = std::system(cmd.c_str());
    std::ifstream in(dir / "log");
    std::stringstream s;
    s << in.rdbuf();
    log = s.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  fs::path dir;
  std::string log;
};

TEST_F(ArtGeneratorTest, MakesEveryListedPictureAndSoundAndNamesBadEntries) {
  write("pictures.json", R"({"Btn_Retry": {"size": [200, 80], "style": "button", "icon": "retry"},
                             "steering_wheel": {"size": [64, 64], "style": "wheel"},
                             "odd": {"size": [0, 5], "style": "button"},
                             "unstyled": {"size": [8, 8]},
                             "sparkly": {"size": [8, 8], "style": "glitter"},
                             "carless": {"size": [8, 8], "style": "vehicle"},
                             "nocar": {"size": [8, 8], "style": "vehicle", "vehicle": 11},
                             "typo": {"size": [8, 8], "style": "icon", "icno": "lock"},
                             "../escape": {"size": [4, 4], "style": "panel"}})");
  write("sounds.json", R"({"win": {"kind": "jingle", "seconds": 0.5}, "hum": {"kind": "engine", "seconds": 1},
                           "what": {"kind": "kazoo", "seconds": 1}, "long": {"kind": "click"}})");
  // Only an expectation, not an assertion: the files and messages below are still checked when the
  // code differs.
  EXPECT_EQ(run(), 1) << "bad entries fail the build step\n" << log;
  for (const auto& [name, w, h] : {std::tuple{"Btn_Retry", 200, 80}, std::tuple{"steering_wheel", 64, 64}}) {
    const fs::path path = dir / "out" / "pictures" / (std::string(name) + ".png");
    const auto picture = rl::readPicture(path);
    ASSERT_TRUE(picture) << path;
    EXPECT_EQ(picture->width, w);
    EXPECT_EQ(picture->height, h);
  }
  // A wave of 22050 samples a second, two bytes each, after a 44-byte header.
  EXPECT_EQ(fs::file_size(dir / "out" / "sounds" / "win.wav"), 44u + 22050u);
  // Two bytes for each of 22050 samples make 44100 bytes for one second; win lasts half a second
  // and has half of that.
  EXPECT_EQ(fs::file_size(dir / "out" / "sounds" / "hum.wav"), 44u + 44100u);
  // Each text is the start of a message and may stand anywhere in the log, so neither the order of
  // the entries nor the rest of a message matters.
  for (const char* line :
       {"entry 'odd': \"size\": expected [width, height]", "entry 'unstyled': \"style\": every picture declares",
        "entry 'sparkly': \"style\": expected one of button,", "entry 'carless': \"model\": a vehicle picture names",
        "entry 'typo': unknown key \"icno\"", "entry 'nocar': \"vehicle\": expected a car number from 1 to 10"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  EXPECT_NE(log.find("entry '../escape': the name must be a plain file name"), std::string::npos) << log;
  EXPECT_NE(log.find("entry 'what': unknown kind 'kazoo'"), std::string::npos) << log;
  EXPECT_NE(log.find("entry 'long': expected {\"kind\""), std::string::npos) << log;
  EXPECT_FALSE(fs::exists(dir / "escape.png"));
}

// A vehicle's pictures name its car number and get its drawing and colour
// from the vehicle list, the one place a vehicle's colour is written.
TEST_F(ArtGeneratorTest, AVehiclePictureByCarNumberIsDrawnAsThatVehicle) {
  // The equality below holds only while the vehicle list gives car 2 the sedan model and this very
  // colour, so a change there needs the same change in byHand. All three pictures carry the label
  // "2", so other can differ by its vehicle alone.
  write("pictures.json", R"({"byNumber": {"size": [40, 32], "style": "vehicle", "vehicle": 2, "label": "2"},
                             "byHand": {"size": [40, 32], "style": "vehicle", "model": "sedan",
                                        "color": [0.2, 0.45, 0.85], "label": "2"},
                             "other": {"size": [40, 32], "style": "vehicle", "vehicle": 3, "label": "2"}})");
  write("sounds.json", "{}");
  ASSERT_EQ(run(), 0) << log;
  auto bytes = [&](const char* name) {
    std::ifstream in(dir / "out" / "pictures" / (std::string(name) + ".png"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // A missing file reads as an empty string, and two missing files would compare equal.
  EXPECT_FALSE(bytes("byNumber").empty());
  EXPECT_EQ(bytes("byNumber"), bytes("byHand"));
  EXPECT_NE(bytes("byNumber"), bytes("other"));
}

TEST_F(ArtGeneratorTest, ThePictureShowsItsLookAndTheSameListGivesTheSameFiles) {
  // Two names, one declaration: the name adds nothing to the picture.
  write("pictures.json", R"({"Btn_Play": {"size": [128, 64], "style": "button", "icon": "play"},
                             "RESULT_PANEL": {"size": [128, 64], "style": "button", "icon": "play"}})");
  write("sounds.json", R"({"ding": {"kind": "ding", "seconds": 0.2}})");
  ASSERT_EQ(run(), 0) << log;
  auto bytes = [&](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  // Both files are kept in memory because the second run writes to the same paths.
  const std::string png = bytes(dir / "out" / "pictures" / "Btn_Play.png"), wav = bytes(dir / "out" / "sounds" / "ding.wav");
  const auto picture = rl::readPicture(dir / "out" / "pictures" / "Btn_Play.png");
  ASSERT_TRUE(picture);
  const int w = picture->width, h = picture->height;
  // Four bytes a pixel, row by row, with alpha last. For 128 by 64 the middle check reads index
  // (32 * 128 + 8) * 4 + 3 = 16419, the alpha at row 32, column 8.
  const auto& px = picture->rgba;
  // A button: opaque in its middle, see-through in its rounded corner.
  EXPECT_EQ(px[(h / 2 * w + 8) * 4 + 3], 255);
  EXPECT_LT(px[3], 64);
  EXPECT_EQ(bytes(dir / "out" / "pictures" / "RESULT_PANEL.png"), png);
  ASSERT_EQ(run(), 0) << log;
  EXPECT_EQ(bytes(dir / "out" / "pictures" / "Btn_Play.png"), png);
  EXPECT_EQ(bytes(dir / "out" / "sounds" / "ding.wav"), wav);
}

// Painted for large screens, a picture has K times the pixels each way and the same look.
TEST_F(ArtGeneratorTest, AScaleOfKPaintsKTimesThePixelsOfTheSamePicture) {
  write("pictures.json", R"({"Btn_Play": {"size": [128, 64], "style": "button", "icon": "play", "label": "PLAY"}})");
  write("sounds.json", "{}");
  ASSERT_EQ(run(), 0) << log;
  // Read before the second run, which replaces the file under the same name.
  const auto small = rl::readPicture(dir / "out" / "pictures" / "Btn_Play.png");
  ASSERT_EQ(run("--scale 2"), 0) << log;
  const auto large = rl::readPicture(dir / "out" / "pictures" / "Btn_Play.png");
  ASSERT_TRUE(small && large);
  EXPECT_EQ(large->width, 256);
  EXPECT_EQ(large->height, 128);
  // Each design pixel of the small picture matches the mean of its four pixels in the large one.
  double difference = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 128; ++x)
      for (int k = 0; k < 4; ++k) {
        // Small pixel (10, 5) is compared with the large pixels (20, 10), (21, 10), (20, 11) and
        // (21, 11), one channel at a time.
        auto at = [&](int xx, int yy) { return large->rgba[(static_cast<size_t>(yy) * 256 + xx) * 4 + k]; };
        const double mean =
            (at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1)) / 4.0;
        difference += std::abs(mean - small->rgba[(static_cast<size_t>(y) * 128 + x) * 4 + k]);
      }
  // The sum covers 128 * 64 * 4 = 32768 channel values, so they may differ by less than 6 of 255
  // levels on average; single pixels at edges may differ more.
  EXPECT_LT(difference / (128 * 64 * 4), 6.0) << "the same picture, only finer";
  // A bad option exits with 2, unlike the 1 for bad list entries.
  for (const char* bad : {"0", "-1", "x2", "9"}) EXPECT_EQ(run(std::string("--scale ") + bad), 2) << bad;
}

// The game's own result banners read in the colours players expect.
TEST(GeneratedArt, ResultBannersAreGreenForCompleteAndRedForFailed) {
  // Reads the pictures under RL_GENERATED_DIR, not ones made by this test. A picture that cannot
  // be read gives zeros, and as 0 is not greater than 0 the comparisons below then fail.
  auto meanColour = [](const std::string& name) {
    const std::string path = std::string(RL_GENERATED_DIR) + "/pictures/" + name + ".png";
    std::array<double, 3> sum{};
    const auto picture = rl::readPicture(path);
    if (!picture) return sum;
    const int w = picture->width, h = picture->height;
    const auto& px = picture->rgba;
    int n = 0;
    // Only the middle half each way counts, which leaves the borders out: for a width of 200,
    // columns 50 to 149.
    for (int y = h / 4; y < h * 3 / 4; ++y)
      for (int x = w / 4; x < w * 3 / 4; ++x, ++n)
        for (int k = 0; k < 3; ++k) sum[k] += px[(y * w + x) * 4 + k];
    for (double& v : sum) v /= n;
    return sum;
  };
  const auto complete = meanColour("LevelComplete"), failed = meanColour("LevelFailed");
  // Ratios rather than fixed levels, so a banner may become lighter or darker as long as its hue
  // stays.
  EXPECT_GT(complete[1], complete[0] * 1.3) << "complete: green over red";
  EXPECT_GT(failed[0], failed[1] * 1.8) << "failed: red over green";
}

}  // namespace
