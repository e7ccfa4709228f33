// The picture and sound generator: every listed picture at exactly its size,
// every listed sound as a wave of its length, bad entries named while the
// good ones are still made.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <array>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace {

namespace fs = std::filesystem;

class ArtGeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("rl_art_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
  int run() {
    const std::string cmd = std::string("'") + RL_ARTGEN + "' --pictures '" + (dir / "pictures.json").string() +
                            "' --sounds '" + (dir / "sounds.json").string() + "' --font '" + RL_FONT_FILE +
                            "' --out '" + (dir / "out").string() + "' > '" + (dir / "log").string() + "' 2>&1";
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
                             "typo": {"size": [8, 8], "style": "icon", "icno": "lock"},
                             "../escape": {"size": [4, 4], "style": "panel"}})");
  write("sounds.json", R"({"win": {"kind": "jingle", "seconds": 0.5}, "hum": {"kind": "engine", "seconds": 1},
                           "what": {"kind": "kazoo", "seconds": 1}, "long": {"kind": "click"}})");
  EXPECT_EQ(run(), 1) << "bad entries fail the build step\n" << log;
  for (const auto& [name, w, h] : {std::tuple{"Btn_Retry", 200, 80}, std::tuple{"steering_wheel", 64, 64}}) {
    int pw = 0, ph = 0, comp = 0;
    const std::string path = (dir / "out" / "pictures" / (std::string(name) + ".png")).string();
    ASSERT_TRUE(stbi_info(path.c_str(), &pw, &ph, &comp)) << path;
    EXPECT_EQ(pw, w);
    EXPECT_EQ(ph, h);
  }
  // A wave of 22050 samples a second, two bytes each, after a 44-byte header.
  EXPECT_EQ(fs::file_size(dir / "out" / "sounds" / "win.wav"), 44u + 22050u);
  EXPECT_EQ(fs::file_size(dir / "out" / "sounds" / "hum.wav"), 44u + 44100u);
  for (const char* line :
       {"entry 'odd': \"size\": expected [width, height]", "entry 'unstyled': \"style\": every picture declares",
        "entry 'sparkly': \"style\": expected one of button,", "entry 'carless': \"model\": a vehicle picture names",
        "entry 'typo': unknown key \"icno\""})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  EXPECT_NE(log.find("entry '../escape': the name must be a plain file name"), std::string::npos) << log;
  EXPECT_NE(log.find("entry 'what': unknown kind 'kazoo'"), std::string::npos) << log;
  EXPECT_NE(log.find("entry 'long': expected {\"kind\""), std::string::npos) << log;
  EXPECT_FALSE(fs::exists(dir / "escape.png"));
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
  const std::string png = bytes(dir / "out" / "pictures" / "Btn_Play.png"), wav = bytes(dir / "out" / "sounds" / "ding.wav");
  int w = 0, h = 0, comp = 0;
  unsigned char* px = stbi_load((dir / "out" / "pictures" / "Btn_Play.png").string().c_str(), &w, &h, &comp, 4);
  ASSERT_TRUE(px);
  // A button: opaque in its middle, see-through in its rounded corner.
  EXPECT_EQ(px[(h / 2 * w + 8) * 4 + 3], 255);
  EXPECT_LT(px[3], 64);
  stbi_image_free(px);
  EXPECT_EQ(bytes(dir / "out" / "pictures" / "RESULT_PANEL.png"), png);
  ASSERT_EQ(run(), 0) << log;
  EXPECT_EQ(bytes(dir / "out" / "pictures" / "Btn_Play.png"), png);
  EXPECT_EQ(bytes(dir / "out" / "sounds" / "ding.wav"), wav);
}

// The game's own result banners read in the colours players expect.
TEST(GeneratedArt, ResultBannersAreGreenForCompleteAndRedForFailed) {
  auto meanColour = [](const std::string& name) {
    const std::string path = std::string(RL_GENERATED_DIR) + "/pictures/" + name + ".png";
    int w = 0, h = 0, comp = 0;
    unsigned char* px = stbi_load(path.c_str(), &w, &h, &comp, 4);
    std::array<double, 3> sum{};
    if (!px) return sum;
    int n = 0;
    for (int y = h / 4; y < h * 3 / 4; ++y)
      for (int x = w / 4; x < w * 3 / 4; ++x, ++n)
        for (int k = 0; k < 3; ++k) sum[k] += px[(y * w + x) * 4 + k];
    stbi_image_free(px);
    for (double& v : sum) v /= n;
    return sum;
  };
  const auto complete = meanColour("LevelComplete"), failed = meanColour("LevelFailed");
  EXPECT_GT(complete[1], complete[0] * 1.3) << "complete: green over red";
  EXPECT_GT(failed[0], failed[1] * 1.8) << "failed: red over green";
}

}  // namespace
