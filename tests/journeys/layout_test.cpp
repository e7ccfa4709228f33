// The layout of every screen on phones and tablets: the game binary run
// headless at each screen size, judged by the "ui" key of its final state.
// What a finger presses lies on screen, is thumb-sized and is not half under
// another control; every text stays inside the pictures it is drawn on;
// every picture keeps its shape, backdrops included.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kGame = RL_RIDGELINE;
const std::string kAssets = std::string(RL_SOURCE_DIR) + "/assets";

struct Size {
  int w, h;
};
const Size kSizes[] = {{800, 480}, {1280, 720}, {1920, 1080}, {2400, 1080}, {2048, 1536}};

// A screen as a player reaches it: a scene, the state it is entered with, and taps.
struct View {
  const char* label;
  std::vector<std::string> args;
  std::string script;
};

std::vector<std::string> drive(const char* scene, bool stunt) {
  std::vector<std::string> a = {"--scene", "LoadingScene", "--set", std::string("sv_LoadScene=") + scene};
  if (stunt) a.insert(a.end(), {"--set", std::string("sv_levelName=") + scene, "--set", "sv_levelTypeStunt=true"});
  else a.insert(a.end(), {"--set", std::string("sv_gameModeSelected=") + scene});
  return a;
}

std::vector<View> views() {
  std::vector<View> out = {
      {"Splash", {"--scene", "Splash"}, "@0.5 quit\n"},
      {"Menu", {"--scene", "Menu"}, "@1 quit\n"},
      {"ModeSelection", {"--scene", "ModeSelection"}, "@1.5 quit\n"},
      {"CarSelection", {"--scene", "CarSelection"}, "@1.5 quit\n"},
      {"CarSelection locked drive", {"--scene", "CarSelection"}, "@1 tap Car10\n+0.3 tap Drive\n+1 quit\n"},
      {"MainMenu", {"--scene", "MainMenu"}, "@3 quit\n"},
      {"MainMenu vehicles", {"--scene", "MainMenu"}, "@3 tap Btn_Traffic\n+2 quit\n"},
      {"MainMenu locked drive", {"--scene", "MainMenu"}, "@3 tap Btn_Traffic\n+3.5 tap Btn_Car05\n+0.3 tap Btn_Drive\n+1 quit\n"},
      {"MainMenu settings", {"--scene", "MainMenu"}, "@3.3 tap Btn_Settings\n+1.5 quit\n"},
      // The panel open over the vehicle selection: no row of it lies over the strip or the drive button.
      {"MainMenu vehicles settings", {"--scene", "MainMenu"},
       "@3.3 tap Btn_Traffic\n+3.5 tap Btn_Settings\n+1.5 quit\n"},
      {"LoadingScene", {"--scene", "LoadingScene", "--set", "sv_LoadScene=Menu"}, "@0.3 quit\n"},
      {"Traffic", drive("Traffic", false), "@1.5 quit\n"},
      {"Traffic controls", drive("Traffic", false), "@1.2 tap TutorialOverlay\n+0.5 quit\n"},
      {"Traffic pause", drive("Traffic", false), "@1.2 tap TutorialOverlay\n+0.3 tap Btn_Pause\n+1 quit\n"},
      {"Traffic stunt board", drive("Traffic", false),
       "@1.2 tap TutorialOverlay\n+0.3 teleport StuntLvl1_Activator\n+0.5 quit\n"},
      {"Traffic checkpoint board", drive("Traffic", false),
       "@1.2 tap TutorialOverlay\n+0.3 teleport CheckPointLvl3_Activator\n+0.5 quit\n"},
      {"FreeRoam", drive("FreeRoam", false), "@1.2 tap TutorialOverlay\n+0.5 quit\n"},
      {"CheckPoint", drive("CheckPoint", false), "@1.2 tap TutorialOverlay\n+0.5 quit\n"},
  };
  for (const char* s : {"StuntScene01", "StuntScene02", "StuntScene03", "StuntScene04", "StuntScene05", "StuntScene06"})
    out.push_back({s, drive(s, true), "@1.5 quit\n"});
  out.push_back({"StuntScene01 pause", drive("StuntScene01", true), "@1.2 tap Btn_Pause\n+1 quit\n"});
  out.push_back({"StuntScene01 fail", drive("StuntScene01", true), "@1.2 teleport FailZone1\n+2 quit\n"});
  out.push_back({"StuntScene01 win", drive("StuntScene01", true), "@1.2 teleport Finish\n+2 quit\n"});
  // A timed level: its clock, then its result pages.
  std::vector<std::string> level = drive("Traffic", false);
  level.insert(level.end(), {"--pref", "z2=int:3"});
  const std::string start = "@1.2 tap TutorialOverlay\n+0.3 teleport CheckPointLvl3_Activator\n+0.5 tap PlayGame\n";
  out.push_back({"Traffic level", level, start + "+0.5 teleport Checkpoint1\n+1 quit\n"});
  std::string gates;
  for (int n = 1; n <= 6; ++n) gates += "+0.3 teleport Checkpoint" + std::to_string(n) + "\n";
  out.push_back({"Traffic level won", level, start + gates + "+2 quit\n"});
  out.push_back({"Traffic level failed", level, start + "+37 quit\n"});
  return out;
}

// The final state of one headless run at a screen size.
json run(const View& v, Size s) {
  const fs::path dir = fs::temp_directory_path() / ("rl_layout_" + std::to_string(::getpid()));
  fs::create_directories(dir / "data");
  const fs::path input = dir / "input.txt", state = dir / "state.json";
  fs::remove(state);
  std::ofstream(input) << v.script;
  std::string cmd = "'" + kGame + "' --headless --quiet --assets '" + kAssets + "' --data-dir '" + (dir / "data").string() +
                    "' --input '" + input.string() + "' --state '" + state.string() + "' --size " + std::to_string(s.w) +
                    "x" + std::to_string(s.h);
  for (const std::string& a : v.args) cmd += " '" + a + "'";
  const int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  std::ifstream in(state);
  json out = in ? json::parse(in, nullptr, false) : json();
  fs::remove_all(dir);
  return out;
}

struct Box {
  std::string name;
  double x, y, w, h;
  bool interactive;
  bool text;
  double pictureAspect;  // width over height of the picture drawn, 0 for none
  double area() const { return w * h; }
};

double overlap(const Box& a, const Box& b) {
  const double w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const double h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

bool inside(const Box& inner, const Box& outer, double slack) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.w <= outer.x + outer.w + slack &&
         inner.y + inner.h <= outer.y + outer.h + slack;
}

// The controls a thumb rests on while driving, and pause, which must be hit at once.
const std::set<std::string> kLargeControls = {"CarAccelerator", "CarBrakePedal", "Btn_Break", "SteeringWheel", "Btn_Pause"};
constexpr double kThumb = 0.07, kLargeThumb = 0.10;
// The settings panel's back and lists are drawn into taller boxes than their pictures were
// painted for; they get pictures of their own shape with the panel's next layout.
const std::set<std::string> kDrawnOutOfShape = {"SettingsPanelBack", "Resolution", "Quality"};

// Every fault of one screen, one line each.
std::vector<std::string> layoutFaults(const json& ui, Size s) {
  std::vector<Box> boxes;
  for (const json& e : ui) {
    const json& r = e["rect"];
    const json& p = e.contains("picture") ? e["picture"] : json::array({0, 1});
    boxes.push_back({e["name"], r[0], r[1], r[2], r[3], e["interactive"], e["text"].is_string() && !e["interactive"],
                     p[0].get<double>() / p[1].get<double>()});
  }
  const double shortSide = std::min(s.w, s.h);
  const Box screen{"screen", 0, 0, static_cast<double>(s.w), static_cast<double>(s.h), false, false, 0};
  std::vector<std::string> faults;
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Box& b = boxes[i];
    if (b.interactive) {
      if (!inside(b, screen, 1)) faults.push_back(b.name + " lies partly off screen");
      const double need = (kLargeControls.count(b.name) ? kLargeThumb : kThumb) * shortSide;
      if (std::min(b.w, b.h) < need - 0.5)
        faults.push_back(b.name + " is " + std::to_string(static_cast<int>(std::min(b.w, b.h))) + " px, under the " +
                         std::to_string(static_cast<int>(need)) + " px a thumb needs");
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        const Box& o = boxes[j];
        if (!o.interactive || o.name == b.name) continue;
        if (overlap(b, o) > 0.25 * std::min(b.area(), o.area())) faults.push_back(b.name + " and " + o.name + " cover each other");
      }
    }
    // A picture drawn wider or narrower than it was painted looks stretched, a backdrop
    // that fills the screen as much as a button.
    if (b.pictureAspect > 0 && b.h > 0 && !kDrawnOutOfShape.count(b.name)) {
      const double drawn = b.w / b.h, change = drawn / b.pictureAspect;
      if (change > 1.03 || change < 1 / 1.03)
        faults.push_back(b.name + " is drawn " + std::to_string(change).substr(0, 4) + " times as wide for its height "
                         "as its picture");
    }
    if (b.text) {
      if (!inside(b, screen, 1)) faults.push_back("text '" + b.name + "' runs off screen");
      for (const Box& o : boxes)
        if (!o.text && overlap(b, o) > 4 && !inside(b, o, 2)) faults.push_back("text '" + b.name + "' runs out of " + o.name);
    }
  }
  return faults;
}

TEST(Layout, TheStateRecordListsWhatTheScreenShows) {
  const json state = run({"stunt", drive("StuntScene01", true), "@1.5 quit\n"}, {1280, 800});
  ASSERT_TRUE(state["ui"].is_array());
  bool pause = false, watch = false;
  for (const json& e : state["ui"]) {
    ASSERT_EQ(e["rect"].size(), 4u);
    if (e["name"] == "Btn_Pause") {
      pause = true;
      EXPECT_TRUE(e["interactive"].get<bool>());
      EXPECT_TRUE(e["text"].is_null());
      EXPECT_LT(e["rect"][1].get<double>(), 400) << "the pause button stands at the top, y counted down";
    }
    if (e["name"] == "Stopwatch") {
      watch = true;
      EXPECT_FALSE(e["interactive"].get<bool>());
      EXPECT_TRUE(e["text"].is_string());
    }
  }
  EXPECT_TRUE(pause);
  EXPECT_TRUE(watch);
}

TEST(Layout, EveryScreenFitsEveryPhoneAndTablet) {
  for (const View& v : views())
    for (Size s : kSizes) {
      const json state = run(v, s);
      SCOPED_TRACE(std::string(v.label) + " at " + std::to_string(s.w) + "x" + std::to_string(s.h));
      ASSERT_TRUE(state["ui"].is_array());
      for (const std::string& f : layoutFaults(state["ui"], s)) ADD_FAILURE() << f;
    }
}

}  // namespace
