// Journeys through the front end and the stunt courses: the built game on
// the real assets, driven by an input script, judged by its debug log and
// its final state. Each journey keeps its own preference store in a fresh
// data folder, as on a new install.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "state/vehicles.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kGame = RL_RIDGELINE;
const std::string kAssets = std::string(RL_SOURCE_DIR) + "/assets";

// What one run of the game left behind.
struct Outcome {
  int exitCode = -1;
  std::vector<std::string> log;
  json state;

  bool logged(const std::string& line) const { return count(line) > 0; }
  int count(const std::string& line) const {
    int n = 0;
    for (const std::string& l : log) n += l == line;
    return n;
  }
  // The lines that start with `prefix`, in order.
  std::vector<std::string> startingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& l : log)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
  std::vector<std::string> scenes() const { return startingWith("[engine] scene "); }
  // The first `n` win and fail lines of a level, in order.
  std::vector<std::string> firstOutcomes(size_t n) const {
    std::vector<std::string> out;
    for (const std::string& l : log)
      if ((l == "LevelComplete" || l == "LevelFail") && out.size() < n) out.push_back(l);
    return out;
  }
  std::vector<std::string> errors() const { return startingWith("[error]"); }
  json pref(const char* key) const { return state["prefs"].contains(key) ? state["prefs"][key] : json(); }
};

std::string scene(const char* name) { return std::string("[engine] scene ") + name; }

// A fresh data folder (a new install) that later runs of a journey share.
class Install {
 public:
  explicit Install(const std::string& label)
      : m_dir(fs::temp_directory_path() / ("rl_journey_" + label + "_" + std::to_string(::getpid()))) {
    fs::remove_all(m_dir);
    fs::create_directories(m_dir / "data");
  }
  ~Install() {
    std::error_code ec;
    fs::remove_all(m_dir, ec);
  }

  // Runs the game headless with `script` as its input and `args` added.
  Outcome play(const std::string& script, const std::vector<std::string>& args = {}, double seconds = 0) {
    const fs::path input = m_dir / "input.txt", log = m_dir / "log.txt", state = m_dir / "state.json";
    std::ofstream(input) << script;
    std::string cmd = "'" + kGame + "' --headless --quiet --assets '" + kAssets + "' --data-dir '" +
                      (m_dir / "data").string() + "' --input '" + input.string() + "' --log '" + log.string() +
                      "' --state '" + state.string() + "'";
    if (seconds > 0) cmd += " --seconds " + std::to_string(seconds);
    for (const std::string& a : args) cmd += " '" + a + "'";
    Outcome run;
    const int status = std::system(cmd.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) run.log.push_back(line);
    std::ifstream st(state);
    if (st) run.state = json::parse(st, nullptr, false);
    return run;
  }

 private:
  fs::path m_dir;
};

// The objects of a scene file by name, nested ones included.
json sceneObject(const std::string& sceneName, const std::string& objectName) {
  std::ifstream in(kAssets + "/scenes/" + sceneName + ".json");
  const json doc = json::parse(in, nullptr, false);
  std::vector<const json*> todo;
  for (const json& o : doc["objects"]) todo.push_back(&o);
  while (!todo.empty()) {
    const json* o = todo.back();
    todo.pop_back();
    if (o->value("name", "") == objectName) return *o;
    if (o->contains("children"))
      for (const json& c : (*o)["children"]) todo.push_back(&c);
  }
  return json();
}

void expectNoErrors(const Outcome& run) {
  for (const std::string& e : run.errors()) ADD_FAILURE() << e;
}

// ---------------------------------------------------------------- every scene loads clean

TEST(Journeys, EveryFrontEndAndStuntSceneLoadsWithoutAnError) {
  Install install("load");
  const char* scenes[] = {"Splash",       "Menu",         "ModeSelection", "CarSelection", "MainMenu",
                          "LoadingScene", "StuntScene01", "StuntScene02",  "StuntScene03", "StuntScene04",
                          "StuntScene05", "StuntScene06"};
  for (const char* s : scenes) {
    SCOPED_TRACE(s);
    // The loading scene needs a scene to go to, the stunt scenes the level they stand for.
    Outcome run = install.play("", {"--scene", s, "--set", "sv_LoadScene=Menu", "--set", "sv_levelTypeStunt=true",
                                "--set", std::string("sv_levelName=") + s},
                           3);
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_FALSE(run.scenes().empty());
    EXPECT_EQ(run.scenes().front(), scene(s));
    expectNoErrors(run);
  }
}

// ---------------------------------------------------------------- the button-based front end

TEST(Journeys, AFreshInstallGoesThroughTheButtonMenusToADriveInTrafficWithCar01) {
  Install install("buttons");
  Outcome run = install.play(
      "@1.5 tap Play\n"
      "+0.5 tap Traffic\n"
      "+0.5 tap Car1\n"
      "+0.5 tap Drive\n"
      "+2 tap TutorialOverlay\n"
      "+0.3 hold CarAccelerator 3\n"
      "+3.2 quit\n");
  EXPECT_EQ(run.exitCode, 0);
  expectNoErrors(run);
  EXPECT_EQ(run.scenes(), (std::vector<std::string>{scene("Splash"), scene("Menu"), scene("ModeSelection"),
                                                      scene("CarSelection"), scene("LoadingScene"), scene("Traffic")}));
  EXPECT_TRUE(run.logged("SoundOn")) << "the first start switches sound on";
  const json& s = run.state["state"];
  EXPECT_EQ(s["sv_gameModeSelected"], "Traffic");
  EXPECT_EQ(s["sv_carSelected"], "Car01");
  EXPECT_EQ(s["sv_carSelectedNumber"], 0);
  EXPECT_EQ(s["sv_LoadScene"], "Traffic");
  ASSERT_TRUE(run.state["player"].is_object());
  EXPECT_GT(run.state["player"]["speed"].get<double>(), 5) << "the accelerator pedal drives Car01";
}

// A finger holding the accelerator does not stop another finger's tap on the pause button from
// opening the pause page (the page's buttons are elements that used to answer the first finger only).
TEST(Journeys, PauseOpensItsPageWhileAnotherFingerHoldsThePedal) {
  Install install("pause_held");
  Outcome run = install.play(
      "@1.5 tap Play\n+0.5 tap Traffic\n+0.5 tap Car1\n+0.5 tap Drive\n+2 tap TutorialOverlay\n"
      "+0.3 hold CarAccelerator 4\n+2 tap Btn_Pause\n+0.5 tap Btn_Resume\n+0.5 quit\n");
  EXPECT_EQ(run.exitCode, 0) << "the resume button is on screen";
  EXPECT_TRUE(run.logged("Btn_Resume"));
  EXPECT_EQ(run.state["timeScale"], 1);
}

// The back key resumes a paused drive with its controls: the pedal is on screen and drives.
TEST(Journeys, TheBackKeyResumesAPausedDriveWithItsControls) {
  Install install("pause_back");
  Outcome run = install.play(
      "@0.5 tap TutorialOverlay\n+0.5 tap Btn_Pause\n+0.5 key Escape\n+0.5 hold CarAccelerator 2\n+2.2 quit\n",
      {"--scene", "Traffic", "--set", "sv_gameModeSelected=Traffic", "--set", "sv_btnController=true"});
  EXPECT_EQ(run.exitCode, 0) << "the accelerator is on screen after the back key";
  EXPECT_EQ(run.state["timeScale"], 1);
  ASSERT_TRUE(run.state["player"].is_object());
  EXPECT_GT(run.state["player"]["speed"].get<double>(), 3);
}

// A finger that slides onto the pause button and lifts there pauses the game, and the pause page
// opens with it: the game never stands still with nothing on screen to go on from.
TEST(Journeys, AFingerSlidOntoPauseOpensThePausePage) {
  Install install("pause_slid");
  Outcome run = install.play(
      "@0.5 tap TutorialOverlay\n+0.5 touch 7 began 640 300\n+0.1 touch 7 moved 300 600\n"
      "+0.1 touch 7 moved 68 732\n+0.1 touch 7 ended 68 732\n+0.5 tap Btn_Resume\n+0.5 quit\n",
      {"--scene", "Traffic", "--set", "sv_gameModeSelected=Traffic", "--set", "sv_btnController=true"});
  EXPECT_TRUE(run.logged("Btn_Pause"));
  EXPECT_EQ(run.exitCode, 0) << "the resume button is on screen";
  EXPECT_TRUE(run.logged("Btn_Resume"));
  EXPECT_EQ(run.state["timeScale"], 1);
}

// The same script on a fresh install gives the same log, line for line, and the same final state:
// menus, a drive with steering, traffic and physics, a pause and a stunt board.
TEST(Journeys, TheSameScriptPlaysTheSameGameFrameForFrame) {
  const std::string script =
      "@1.5 tap Play\n+0.5 tap Traffic\n+0.5 tap Car1\n+0.5 tap Drive\n+2 tap TutorialOverlay\n"
      "+0.3 hold CarAccelerator 4\n+0.5 hold SteerLeft 1.5\n+2 hold SteerRight 1\n+1.5 tap Btn_Pause\n"
      "+0.5 tap Btn_Resume\n+0.5 drive-to BoardPos2 6\n+6.5 teleport StuntLvl1_Activator\n+0.5 quit\n";
  auto play = [&](const char* label) {
    Install install(label);
    return install.play(script, {"--pref", "z2=int:3"});
  };
  const Outcome a = play("same_a"), b = play("same_b");
  EXPECT_EQ(a.exitCode, 0);
  expectNoErrors(a);
  EXPECT_TRUE(a.logged("Btn_Resume")) << "the run got through the pause page";
  EXPECT_EQ(a.scenes().back(), scene("Traffic"));
  ASSERT_TRUE(a.state["player"].is_object());
  EXPECT_EQ(a.log, b.log);
  EXPECT_EQ(a.state.dump(), b.state.dump());
}

TEST(Journeys, TheVehicleSelectionRefusesALockedVehicleAndStartsItOnceTheDistanceUnlocksIt) {
  struct Case {
    const char* driven;  // stored kilometres
    const char* lastScene;
  };
  for (const Case& c : {Case{"float:0", "CarSelection"}, Case{"float:120", "Traffic"}}) {
    SCOPED_TRACE(c.driven);
    Install install("locked");
    Outcome run = install.play("@0.5 tap Car2\n+0.3 tap Drive\n+1.5 quit\n",
                           {"--scene", "CarSelection", "--set", "sv_gameModeSelected=Traffic", "--pref",
                            std::string("HOME=") + c.driven});
    EXPECT_EQ(run.exitCode, 0);
    expectNoErrors(run);
    EXPECT_EQ(run.scenes().back(), scene(c.lastScene));
    EXPECT_EQ(run.state["state"]["sv_carSelected"], "Car02");
    EXPECT_EQ(run.state["state"]["sv_carSelectedNumber"], 1);
  }
}

// ---------------------------------------------------------------- a stunt level from its board

TEST(Journeys, Level1FromItsStuntBoardIsWonAndTheOpenWorldThenOffersLevel2) {
  Install install("board");
  Outcome run = install.play(
      "@0.5 teleport StuntLvl1_Activator\n"
      "+0.5 tap PlayGame\n"
      "+1.5 drive-along Route 26\n"
      "@30 tap Btn_BackToGameStunt\n"
      "+2 teleport StuntLvl2_Activator\n"
      "+0.5 tap PlayGame\n"
      "+2 quit\n",
      {"--scene", "Traffic", "--set", "sv_gameModeSelected=Traffic", "--set", "sv_btnController=true"});
  EXPECT_EQ(run.exitCode, 0);
  expectNoErrors(run);
  EXPECT_EQ(run.scenes(),
            (std::vector<std::string>{scene("Traffic"), scene("LoadingScene"), scene("StuntScene01"), scene("LoadingScene"),
                                      scene("Traffic"), scene("LoadingScene"), scene("StuntScene02")}));
  EXPECT_TRUE(run.logged("The Level your entering is: StuntScene01"));
  EXPECT_EQ(run.count("LevelComplete"), 1);
  // The drive runs on past the finish and off the course's end: that fall
  // fails as well, after the win.
  EXPECT_EQ(run.firstOutcomes(1), std::vector<std::string>{"LevelComplete"}) << "no fall before the finish";
  EXPECT_EQ(run.pref("z2"), 2) << "winning level 1 opens level 2";
  EXPECT_EQ(run.state["state"]["sv_levelName"], "StuntScene02");
  EXPECT_FALSE(run.state["state"]["sv_levelComplete"].get<bool>()) << "the way back clears the outcome";
}

// ---------------------------------------------------------------- the screen-texture menu

TEST(Journeys, TheScreenTextureMenuRefusesALockedVehicleThenDrivesTheFirst) {
  Install install("mainmenu");
  // The first flight and the panels take about three seconds; a mode button
  // flies the camera again and records vehicle 1 when it arrives.
  Outcome run = install.play(
      "@3.5 tap Btn_Traffic\n"
      "+3.5 tap Btn_Car05\n"
      "+0.3 tap Btn_Drive\n"
      "+0.5 tap Btn_Car01\n"
      "+0.3 tap Btn_Drive\n"
      "+2 quit\n",
      {"--scene", "MainMenu"});
  EXPECT_EQ(run.exitCode, 0);
  expectNoErrors(run);
  EXPECT_EQ(run.count("Btn_Drive"), 2);
  EXPECT_EQ(run.scenes(), (std::vector<std::string>{scene("MainMenu"), scene("LoadingScene"), scene("Traffic")}));
  EXPECT_EQ(run.state["state"]["sv_gameModeSelected"], "Traffic");
  EXPECT_EQ(run.state["state"]["sv_carSelected"], "Car01");
  EXPECT_TRUE(run.state["state"]["sv_cameraInPosi"].get<bool>());
}

TEST(Journeys, TheScreenTextureMenuKeepsItsSettingsSwitchesTheSoundAndShowsTheCredits) {
  Install install("settings");
  Outcome run = install.play(
      "@3.3 tap Btn_Settings\n"
      "+0.8 tap Shaft\n"
      "+0.2 tap Quality\n"
      "+0.2 tap SwitchSound\n"
      "+0.2 tap Btn_About\n"
      "+1 quit\n",
      {"--scene", "MainMenu", "--size", "800x480"});
  EXPECT_EQ(run.exitCode, 0);
  expectNoErrors(run);
  EXPECT_EQ(run.pref("Shaft"), 3) << "a switch turned on is stored as 3";
  // The list showed the level in force (the engine's own, its fourth entry); a tap moves it on, round to the first.
  EXPECT_EQ(run.pref("Quality"), 0);
  // The panel, open: its resolution list names this window's size.
  Outcome open = install.play("@3.3 tap Btn_Settings\n+1 quit\n", {"--scene", "MainMenu", "--size", "800x480"});
  bool resolution = false;
  for (const json& e : open.state["ui"]) {
    if (e["name"] != "Resolution") continue;
    resolution = true;
    EXPECT_EQ(e["text"], "800 x 480") << "the resolution in force, of this window";
  }
  EXPECT_TRUE(resolution) << "a desktop window offers the resolution";
  EXPECT_TRUE(run.logged("Off"));
  EXPECT_EQ(run.pref("Sound"), "Off") << "the menu's sound switch is the stored one";
  EXPECT_TRUE(run.logged("Btn_About"));
  EXPECT_TRUE(run.state["state"]["sv_aboutPressed"].get<bool>()) << "the credits are showing";
  EXPECT_EQ(run.state["quality"], 0) << "the list's choice is applied at once";

  // The next start goes straight into a drive: the level chosen in the menu holds there too.
  Outcome drive = install.play("+0.5 quit\n", {"--scene", "Traffic"});
  EXPECT_EQ(drive.exitCode, 0);
  EXPECT_EQ(drive.state["quality"], 0);
}

// What the screen-texture menu shows as buttons all do something: the click
// table's do-nothing names ("Btn_Start", "Btn_Levels", "Btn_MoreGames", the
// strip's slide arrows) are not offered; and its sound switch shows the
// stored setting, as the start screen left it.
TEST(Journeys, TheScreenTextureMenuOffersOnlyButtonsThatActAndShowsTheStoredSound) {
  Install install("mainmenu_buttons");
  auto shown = [](const Outcome& run) {
    std::set<std::string> out;
    for (const json& e : run.state["ui"])
      if (e["interactive"].get<bool>()) out.insert(e["name"].get<std::string>());
    return out;
  };
  Outcome menu = install.play("@1 tap SwitchSound\n+0.5 quit\n", {"--scene", "Menu"});
  EXPECT_EQ(menu.pref("Sound"), "Off");
  Outcome run = install.play("@3.5 tap Btn_Traffic\n+3 quit\n", {"--scene", "MainMenu"});
  EXPECT_EQ(run.exitCode, 0);
  expectNoErrors(run);
  const std::set<std::string> buttons = shown(run);
  for (const char* idle : {"Btn_Start", "Btn_Levels", "Btn_MoreGames", "Btn_slideUp", "Btn_slideDown"})
    EXPECT_FALSE(buttons.count(idle)) << idle << " does nothing, yet is offered";
  for (const char* acts : {"Btn_Traffic", "Btn_FreeMode", "Btn_CheckPoint", "Btn_BackCS", "Btn_HomeMenu", "Btn_BackGM",
                           "Btn_Settings", "Btn_About", "Btn_Car01", "Btn_Car10", "Btn_Drive", "SwitchSound"})
    EXPECT_TRUE(buttons.count(acts)) << acts << " is not offered";
  std::set<std::string> drawn;
  for (const json& e : run.state["ui"]) drawn.insert(e["name"].get<std::string>());
  EXPECT_TRUE(drawn.count("SoundOffIcon")) << "the switch shows sound off, as stored";
  EXPECT_FALSE(drawn.count("SoundOnIcon"));
}

// A portrait window: every scene lays the hint to turn the phone over the
// game, and a landscape one shows none.
TEST(Journeys, APortraitWindowAsksForThePhoneToBeTurned) {
  Install install("portrait");
  auto hint = [](const Outcome& run) {
    for (const json& e : run.state["ui"])
      if (e["name"] == "PortraitHintText") return e["text"].get<std::string>();
    return std::string();
  };
  for (const char* s : {"Splash", "Menu", "CarSelection", "MainMenu", "Traffic", "StuntScene01"}) {
    SCOPED_TRACE(s);
    const std::vector<std::string> args = {"--scene", s, "--set", "sv_levelTypeStunt=true", "--set",
                                           std::string("sv_levelName=") + s};
    std::vector<std::string> portrait = args, landscape = args;
    portrait.insert(portrait.end(), {"--size", "480x800"});
    landscape.insert(landscape.end(), {"--size", "800x480"});
    Outcome tall = install.play("@0.5 quit\n", portrait);
    EXPECT_EQ(tall.exitCode, 0);
    EXPECT_EQ(hint(tall), "Turn your phone");
    Outcome wide = install.play("@0.5 quit\n", landscape);
    EXPECT_EQ(hint(wide), "");
  }
}

// The engine's own level until the player picks one; a stored level past the
// engine's levels is held to the nearest.
TEST(Journeys, TheStoredQualityLevelHoldsFromTheFirstFrameOfEveryScene) {
  struct Case {
    const char* label;
    std::vector<std::string> args;
    int level;
  } cases[] = {
      {"nothing stored", {}, 3},
      {"stored 0", {"--pref", "Quality=int:0"}, 0},
      {"stored past the last", {"--pref", "Quality=int:9"}, 5},
      {"stored below the first", {"--pref", "Quality=int:-2"}, 0},
  };
  for (const char* scene : {"Traffic", "StuntScene01"})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(scene) + ", " + c.label);
      Install install(std::string("quality_") + scene);
      std::vector<std::string> args = c.args;
      args.insert(args.end(), {"--scene", scene});
      Outcome run = install.play("+0.2 quit\n", args);
      EXPECT_EQ(run.exitCode, 0);
      EXPECT_EQ(run.state["quality"], c.level);
    }
}

// ---------------------------------------------------------------- the stunt courses

// Each course driven to its finish as a player would: along the course's
// route through the steering controls, braking for the turning pads.
struct Course {
  const char* scene;
  int levelBefore;  // stored unlocked level when the course starts
  int levelAfter;
};

const Course kCourses[] = {
    {"StuntScene01", 0, 2}, {"StuntScene02", 2, 3}, {"StuntScene03", 4, 5},
    {"StuntScene04", 6, 7}, {"StuntScene05", 8, 9}, {"StuntScene06", 10, 11},
};

// Every course with every vehicle: the course is driven in the vehicle chosen in the menu.
TEST(Journeys, EveryStuntCourseCanBeDrivenToItsFinishInEveryVehicle) {
  for (int vehicle = 0; vehicle < vehicles::kCount; ++vehicle)
  for (const Course& c : kCourses) {
    SCOPED_TRACE(std::string(c.scene) + " in vehicle " + std::to_string(vehicle));
    Install install("course");
    Outcome run = install.play("@1.2 drive-along Route 90\n", {"--scene", "LoadingScene", "--set", std::string("sv_LoadScene=") + c.scene,
                                      "--set", std::string("sv_levelName=") + c.scene, "--set",
                                      "sv_levelTypeStunt=true", "--set", "sv_carSelectedNumber=" + std::to_string(vehicle),
                                      "--pref", "z2=int:" + std::to_string(c.levelBefore)});
    ASSERT_TRUE(run.state["player"].is_object());
    EXPECT_EQ(run.state["player"]["name"], vehicles::kNames[static_cast<size_t>(vehicle)]);
    EXPECT_EQ(run.exitCode, 0);
    expectNoErrors(run);
    EXPECT_EQ(run.scenes().back(), scene(c.scene));
    EXPECT_EQ(run.count("LevelComplete"), 1);
    EXPECT_FALSE(run.logged("LevelFail"));
    EXPECT_EQ(run.pref("z2"), c.levelAfter);
    EXPECT_TRUE(run.state["state"]["sv_levelComplete"].get<bool>());
    if (c.levelAfter == 11) {
      EXPECT_TRUE(run.logged("Game Complete Achievement"));
    }
  }
}

TEST(Journeys, AFallInAStuntCourseRetriesFromTheLastSavePointThenTheCourseIsWonAndLeftForTheMenu) {
  Install install("retry");
  const json save = sceneObject("StuntScene02", "SavePoint2");
  ASSERT_TRUE(save.is_object());
  const std::vector<std::string> args = {"--scene", "LoadingScene", "--set", "sv_LoadScene=StuntScene02", "--set",
                                         "sv_levelName=StuntScene02", "--set", "sv_levelTypeStunt=true"};
  // Past the first jump to save point 2, then down into the gap of the ledge drop.
  const std::string fall =
      "@1.2 drive-to SavePoint2 20\n"
      "@8 teleport FailZone3\n"
      "+1 tap Btn_RetryStunt\n";
  Outcome retried = install.play(fall + "+0.5 quit\n", args);
  EXPECT_EQ(retried.exitCode, 0);
  expectNoErrors(retried);
  EXPECT_EQ(retried.count("LevelFail"), 1);
  EXPECT_FALSE(retried.state["state"]["sv_levelFailed"].get<bool>()) << "the retry clears the outcome";
  const json& p = retried.state["player"]["position"];
  EXPECT_NEAR(p[0].get<double>(), save["position"][0].get<double>(), 0.3);
  EXPECT_NEAR(p[1].get<double>(), save["position"][1].get<double>(), 1.0);
  EXPECT_NEAR(p[2].get<double>(), save["position"][2].get<double>(), 0.3);

  // Then on to the finish, and home from the win page to the screen-texture menu.
  Outcome won = install.play(fall + "+0.5 drive-along Route 40\n@40 tap Btn_HomeLevel\n+2 quit\n", args);
  expectNoErrors(won);
  EXPECT_EQ(won.firstOutcomes(2), (std::vector<std::string>{"LevelFail", "LevelComplete"}))
      << "the fall, then the win from the save point (a roll off the end after it may fail as well)";
  EXPECT_EQ(won.count("LevelComplete"), 1);
  EXPECT_EQ(won.pref("z2"), 3);
  EXPECT_EQ(won.scenes().back(), scene("MainMenu"));
}

}  // namespace
