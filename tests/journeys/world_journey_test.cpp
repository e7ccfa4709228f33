// Journeys through the open world on the real scene files: the game binary
// run headless with an input script, judged by its log and final state, and
// drives steered frame by frame that prove every board and every level's
// gates can be reached by driving, the levels within their time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "driving/check_point_manager.h"
#include "driving/game_manager.h"
#include "driving/level_detector.h"
#include "engine/audio/wav_file.h"
#include "engine/world.h"
#include "game/register_all.h"
#include "platform/engine/format.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/vehicle.h"
#include "platform/virtual_input.h"
#include "state/static_variables.h"
#include "support/listening.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kAssets = std::string(RL_SOURCE_DIR) + "/assets";

std::string readText(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// ---- scene data the journeys read back ------------------------------------

// Depth-first search of a scene file for the object of that name.
const json* findObject(const json& objects, const std::string& name) {
  for (const json& o : objects) {
    if (o.value("name", "") == name) return &o;
    if (o.contains("children"))
      if (const json* found = findObject(o["children"], name)) return found;
  }
  return nullptr;
}

struct Objectives {
  int gates = 0;
  float seconds = 0;
};

Objectives levelObjectives(const std::string& scene, int level) {
  const json doc = json::parse(readText(kAssets + "/scenes/" + scene + ".json"));
  const json* lvl = findObject(doc["objects"], "Level" + std::to_string(level));
  Objectives out;
  if (!lvl) return out;
  for (const json& c : (*lvl)["components"])
    if (c["type"] == "SetLevelObjectives") {
      out.gates = static_cast<int>(c["fields"]["mf_thisLevelPoints"].get<float>());
      out.seconds = c["fields"]["mf_setTime"].get<float>();
    }
  return out;
}

// ---- the game binary, headless -----------------------------------------------

struct GameRun {
  int code = -1;
  std::vector<std::string> log;
  json state;

  size_t count(const std::string& line) const { return static_cast<size_t>(std::count(log.begin(), log.end(), line)); }
  bool has(const std::string& line) const { return count(line) > 0; }
  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (const std::string& l : log)
      if (l.rfind("[error]", 0) == 0) out.push_back(l);
    return out;
  }
  float pref(const std::string& key) const { return state["prefs"].contains(key) ? state["prefs"][key].get<float>() : 0.0f; }
};

class WorldJourney : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_dir = fs::temp_directory_path() / ("rl_world_journey_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    fs::remove_all(m_dir);
    fs::create_directories(m_dir / "data");
  }
  void TearDown() override { fs::remove_all(m_dir); }

  // Runs a driving scene in `mode` with the button scheme; the data folder
  // (the preference store) is kept between the runs of one test.
  GameRun run(const std::string& mode, const std::string& script, const std::string& extra = "") {
    const fs::path input = m_dir / "input.txt", log = m_dir / "log.txt", state = m_dir / "state.json";
    std::ofstream(input) << script;
    fs::remove(log);
    fs::remove(state);
    const std::string cmd = std::string("\"") + RL_RIDGELINE + "\" --headless --quiet --scene " + mode +
                            " --set sv_gameModeSelected=" + mode + " --set sv_btnController=true --data-dir \"" +
                            (m_dir / "data").string() + "\" --input \"" + input.string() + "\" --log \"" +
                            log.string() + "\" --state \"" + state.string() + "\" " + extra;
    GameRun r;
    const int status = std::system(cmd.c_str());
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(readText(log));
    for (std::string l; std::getline(lines, l);) r.log.push_back(l);
    if (fs::exists(state)) r.state = json::parse(readText(state));
    return r;
  }

  // Script lines that take the vehicle through the gates of a level, one teleport each.
  static std::string throughGates(int gates) {
    std::string s;
    for (int n = 1; n <= gates; ++n) s += "+0.4 teleport Checkpoint" + std::to_string(n) + "\n";
    return s;
  }

  fs::path m_dir;
};

TEST_F(WorldJourney, EveryDrivingSceneLoadsCleanly) {
  for (const char* mode : {"Traffic", "FreeRoam", "CheckPoint"}) {
    SCOPED_TRACE(mode);
    const GameRun r = run(mode, "@0.5 tap TutorialOverlay\n+1 drive-to BoardPos1 1\n+1.5 quit\n");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.errors(), std::vector<std::string>{});
    EXPECT_EQ(r.state["scene"], mode);
    EXPECT_TRUE(r.has("Tutorial"));  // the overlay took the tap and revealed the controls
    EXPECT_GT(r.state["player"]["speed"].get<float>(), 1.0f);  // the vehicle drives
  }
}

TEST_F(WorldJourney, CheckpointLevelWonByPassingItsGates) {
  const Objectives level3 = levelObjectives("Traffic", 3);
  ASSERT_GE(level3.gates, 5);
  const GameRun r = run("Traffic",
                    "@0.5 teleport CheckPointLvl3_Activator\n"
                    "+0.5 tap PlayGame\n" +
                        throughGates(level3.gates) +
                        "+2 tap Btn_BackToGame\n"
                        "+0.5 teleport CheckPointLvl3_Activator\n"  // the board is back
                        "+0.5 quit\n",
                    "--pref z2=int:3");
  EXPECT_EQ(r.code, 0) << r.log.back();
  EXPECT_TRUE(r.has("Tag level: Level3"));
  EXPECT_EQ(r.count("Car Passed"), static_cast<size_t>(level3.gates));
  EXPECT_EQ(r.count("LevelComplete"), 1u);
  EXPECT_FALSE(r.has("LevelFail"));
  EXPECT_EQ(r.pref("z2"), 4);  // level 4 unlocked
  EXPECT_EQ(r.state["state"]["sv_levelName"], "Level3");
  EXPECT_FALSE(r.state["state"]["sv_levelComplete"].get<bool>());  // cleared by the way back
}

TEST_F(WorldJourney, ACheckpointWinKeepsItsTimeAsTheLevelsBestUntilAFasterOne) {
  const Objectives level3 = levelObjectives("Traffic", 3);
  auto gates = [&](const char* step) {
    std::string s;
    for (int n = 1; n <= level3.gates; ++n) s += std::string(step) + " teleport Checkpoint" + std::to_string(n) + "\n";
    return s;
  };
  auto play = [&](const char* step) {
    return run("Traffic", "@0.5 teleport CheckPointLvl3_Activator\n+0.5 tap PlayGame\n" + gates(step) + "+1 quit\n",
               "--pref z2=int:3");
  };
  const GameRun first = play("+0.5");
  ASSERT_EQ(first.code, 0);
  ASSERT_TRUE(first.state["prefs"].contains("BestTime_Level3")) << first.state["prefs"].dump();
  const float best = first.pref("BestTime_Level3");
  EXPECT_NEAR(best, 0.5f * static_cast<float>(level3.gates), 0.2f);
  EXPECT_TRUE(first.has("New best time for Level3"));
  const GameRun slower = play("+0.8");
  EXPECT_TRUE(slower.has("LevelComplete"));
  EXPECT_FALSE(slower.has("New best time for Level3"));
  EXPECT_FLOAT_EQ(slower.pref("BestTime_Level3"), best);
  const GameRun faster = play("+0.3");
  EXPECT_LT(faster.pref("BestTime_Level3"), best);
  // The progress keys keep their own meaning beside the new one.
  EXPECT_EQ(faster.pref("z2"), 4);
}

TEST_F(WorldJourney, CheckpointLevelFailedByTheClockIsRetriedFromTheFailPage) {
  const Objectives level5 = levelObjectives("FreeRoam", 5);
  ASSERT_GT(level5.seconds, 0);
  std::ostringstream script;
  script << "@0.5 teleport CheckPointLvl5_Activator\n+0.5 tap PlayGame\n"
         << "+" << level5.seconds + 2 << " tap Btn_RetryTimer\n"  // the fail page is up by then
         << throughGates(level5.gates) << "+1 quit\n";
  // With level 5 still locked the board ignores the tap: no gate comes up.
  const GameRun locked = run("FreeRoam", script.str(), "--pref z2=int:4");
  EXPECT_EQ(locked.code, 4);
  EXPECT_TRUE(locked.has("Tag level: Level5"));

  const GameRun r = run("FreeRoam", script.str(), "--pref z2=int:5");
  EXPECT_EQ(r.code, 0) << r.log.back();
  EXPECT_EQ(r.errors(), std::vector<std::string>{});
  const auto fail = std::find(r.log.begin(), r.log.end(), "LevelFail");
  const auto retry = std::find(r.log.begin(), r.log.end(), "Retry Checkpoint");
  const auto win = std::find(r.log.begin(), r.log.end(), "LevelComplete");
  ASSERT_NE(fail, r.log.end());
  EXPECT_TRUE(fail < retry && retry < win) << "fail, retry and win in that order";
  EXPECT_EQ(r.count("LevelFail"), 1u);
  EXPECT_EQ(r.count("Car Passed"), static_cast<size_t>(level5.gates));
  EXPECT_EQ(r.pref("z2"), 6);
}

TEST_F(WorldJourney, DiamondsAddToTheStoredScoreAcrossStays) {
  const std::string script =
      "@0.5 teleport Diamond1\n+0.3 teleport Diamond2\n+0.3 teleport Diamond3\n+0.3 teleport Diamond1\n+0.5 quit\n";
  const GameRun first = run("Traffic", script);
  EXPECT_EQ(first.code, 4) << "a taken diamond is gone";
  EXPECT_TRUE(first.has("Daimond Score: 15000"));
  EXPECT_EQ(first.pref("z1"), 30000) << "5000 + 10000 + 15000: each diamond adds the stay's running score";

  const GameRun second = run("CheckPoint", "@0.5 teleport Diamond7\n+0.5 quit\n");
  EXPECT_EQ(second.code, 0);
  EXPECT_TRUE(second.has("Check Score: 30000"));
  EXPECT_TRUE(second.has("Daimond Score: 5000"));  // a new stay counts from 0
  EXPECT_EQ(second.pref("z1"), 35000);
}

TEST_F(WorldJourney, DistanceDrivenIsStoredByThePauseButton) {
  // Drive, pause (stores the distance), resume, pause again, then restart the
  // drive from the pause page through the loading scene.
  const GameRun r = run("Traffic",
                        "@0.5 tap TutorialOverlay\n+0.5 drive-to BoardPos3 12\n+12 tap Btn_Pause\n+1 tap Btn_Resume\n"
                        "+1 tap Btn_Pause\n+1 tap Btn_Retry\n+4 quit\n");
  EXPECT_EQ(r.code, 0) << r.log.back();
  EXPECT_EQ(r.errors(), std::vector<std::string>{});
  const float km = r.pref("HOME");
  EXPECT_GT(km, 0.1f);
  EXPECT_EQ(r.count("Btn_Resume"), 1u);
  // The pause page shows the stored total when it first comes up.
  const auto shown = std::find_if(r.log.begin(), r.log.end(),
                                  [](const std::string& l) { return l.rfind("Distance Travelled: ", 0) == 0; });
  ASSERT_NE(shown, r.log.end());
  EXPECT_GT(std::stof(shown->substr(20)), 0.1f);
  // The restarted drive runs again and starts from the stored total.
  EXPECT_EQ(r.count("[engine] scene Traffic"), 2u);
  EXPECT_TRUE(r.has("[engine] scene LoadingScene"));
  EXPECT_EQ(r.state["scene"], "Traffic");
  EXPECT_EQ(r.state["timeScale"], 1.0);
  EXPECT_TRUE(r.has("Check Distance: " + rl::fmt::text(km)));
}

// Steering closes the loop through touches alone: the accelerator held for
// four seconds drives a straight run; holding a steering button, or dragging
// the on-screen wheel a quarter turn clockwise, in the same run bends the
// path to that side.
TEST_F(WorldJourney, HoldingASteeringButtonOrDraggingTheWheelTurnsTheVehicle) {
  const std::string throttle = "@0.5 tap TutorialOverlay\n@1 hold CarAccelerator 4\n";
  const std::string quit = "@5.3 quit\n";
  // The wheel's middle in touch pixels on the 1280 x 800 screen: a square of
  // a 4.5th of the width at (width / 18, height / 1.8) from the top left.
  const float side = 1280 / 4.5f, cx = 1280 / 18 + side / 2, cy = 800 - 800 / 1.8f - side / 2;
  auto at = [](float x, float y) { return std::to_string(x) + " " + std::to_string(y); };
  const std::string wheelDrag = "@1.5 touch 7 began " + at(cx, cy + 110) + "\n@1.6 touch 7 moved " +
                                at(cx + 78, cy + 78) + "\n@1.7 touch 7 moved " + at(cx + 110, cy) +
                                "\n@3.5 touch 7 ended " + at(cx + 110, cy) + "\n";
  const std::string wheelScheme = "--set sv_steeringControl=true";
  struct Case {
    const char* name;
    std::string steer;
    std::string scheme;
    float side;  // -1: ends left of the straight run (smaller x), +1: right
  };
  const Case cases[] = {{"left button", "@1.5 hold SteerLeft 2\n", "", -1},
                        {"right button", "@1.5 hold SteerRight 2\n", "", 1},
                        {"wheel a quarter turn clockwise", wheelDrag, wheelScheme, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GameRun straight = run("Traffic", throttle + quit, c.scheme);
    const GameRun steered = run("Traffic", throttle + c.steer + quit, c.scheme);
    ASSERT_EQ(straight.code, 0);
    ASSERT_EQ(steered.code, 0);
    EXPECT_EQ(steered.errors(), std::vector<std::string>{});
    const json& a = straight.state["player"]["position"];
    const json& b = steered.state["player"]["position"];
    const float dx = b[0].get<float>() - a[0].get<float>(), dz = b[2].get<float>() - a[2].get<float>();
    EXPECT_GT(std::hypot(dx, dz), 10.0f) << "the steered run leaves the straight one";
    EXPECT_GT(dx * c.side, 3.0f) << "toward the side steered to";
    if (!c.scheme.empty()) {
      EXPECT_TRUE(steered.has("steer")) << "the wheel took the finger";
    }
  }
}

// --audio writes what a player would have heard on the run: the music and
// the engine of a short drive, the same file for the same input. Without
// --headless (a window plays its sound aloud) it is refused.
TEST_F(WorldJourney, TheAudioOptionRecordsWhatAPlayerHears) {
  const std::string script = "@0.5 tap TutorialOverlay\n@1 hold CarAccelerator 2\n@3.5 quit\n";
  std::string heard[2];
  for (int i = 0; i < 2; ++i) {
    const fs::path file = m_dir / ("heard" + std::to_string(i) + ".wav");
    ASSERT_EQ(run("Traffic", script, "--audio \"" + file.string() + "\"").code, 0);
    std::ifstream in(file, std::ios::binary);
    heard[i].assign(std::istreambuf_iterator<char>(in), {});
  }
  EXPECT_EQ(heard[0], heard[1]) << "the same input, the same sound";
  const auto wav = rl::decodeWav(heard[0]);
  ASSERT_TRUE(wav);
  EXPECT_EQ(wav->rate, 22050);
  EXPECT_NEAR(static_cast<double>(wav->samples.size()) / wav->rate, 3.5, 0.05);
  EXPECT_GT(rl::test::rmsOf(wav->samples), 0.03f);
  EXPECT_LT(rl::test::peakOf(wav->samples), 1.0f);
  const std::string windowed = std::string("\"") + RL_RIDGELINE + "\" --quiet --frames 1 --audio \"" +
                               (m_dir / "no.wav").string() + "\" 2>/dev/null";
  const int status = std::system(windowed.c_str());
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_FALSE(fs::exists(m_dir / "no.wav"));
}

TEST_F(WorldJourney, TheGateRingRunsLapAfterLap) {
  std::string script = "@0.5 teleport Checkpoint1\n";
  for (int n = 2; n <= 18; ++n) script += "+0.3 teleport Checkpoint" + std::to_string(n) + "\n";
  script += "+0.3 teleport Checkpoint1\n+0.3 teleport Checkpoint2\n+0.3 quit\n";  // gate 18 hands on to gate 1
  const GameRun r = run("CheckPoint", script);
  EXPECT_EQ(r.code, 0) << r.log.back();
  EXPECT_EQ(r.errors(), std::vector<std::string>{});
}

// ---- drives steered frame by frame ---------------------------------------------

// The scene "Traffic" loaded in a world of its own, with a driver that steers
// the player's vehicle towards a point as the automation's drive-to does.
class WorldDrive : public ::testing::Test {
 protected:
  static constexpr float kStep = 1.0f / 60.0f;

  WorldDrive() : m_world(config()) {}
  static rl::WorldConfig config() {
    game::registerAll();
    rl::WorldConfig c;
    c.assetRoot = kAssets;
    return c;
  }
  void SetUp() override {
    StaticVariables::restoreStartValues();
    StaticVariables::sv_gameModeSelected = "Traffic";
    StaticVariables::sv_btnController = true;
    StaticVariables::sv_tutorialSeen = true;
    m_store = rl::makeMemoryPrefStore();
    rl::Prefs::setStore(m_store.get());
    rl::Prefs::setInt("z2", 10);  // every board open
    ASSERT_EQ(m_world.loadSceneNow("Traffic").error(), "");
    m_world.step(kStep);
  }
  void TearDown() override {
    m_world.shutdown();
    rl::Prefs::setStore(nullptr);
  }

  rl::GameObject& player() { return *m_world.findWithTag("Player"); }

  void place(rl::Vec3 at) {
    player().transform().setPositionAndRotation(at, rl::Quat(1, 0, 0, 0));
    auto* body = player().getComponent<rl::Rigidbody>();
    body->setVelocity(rl::Vec3(0));
    body->setAngularVelocity(rl::Vec3(0));
  }

  // One frame of steering towards the target, then the frame itself.
  void driveFrame(rl::Vec3 target) {
    const rl::Vec3 local = player().transform().inverseTransformPoint(target);
    const float heading = std::atan2(local.x, local.z) * 57.29578f;
    const float steering = std::clamp(heading / 30.0f, -1.0f, 1.0f);
    float throttle = std::fabs(heading) > 60 ? 0.4f : 1.0f;
    // Brakes for a turn tighter than the tyres take at this speed, as a driver would.
    const auto* kit = player().getComponent<rl::VehicleController>();
    const bool tooFast = kit && std::fabs(heading) > 30 && kit->currentSpeed() > 12;
    if (tooFast) throttle = -0.5f;
    if (std::fabs(heading) > 100) throttle = -0.6f;
    rl::VirtualInput::setAxis("Horizontal", throttle < 0 && !tooFast ? -steering : steering);
    rl::VirtualInput::setAxis("Vertical", throttle);
    m_world.step(kStep);
  }

  size_t logged(const std::string& line) { return m_world.log().count(line); }

  std::unique_ptr<rl::PrefStore> m_store;
  rl::World m_world;
};

TEST_F(WorldDrive, EveryBoardCanBeReachedFromTheSpawn) {
  const rl::Vec3 spawn = m_world.find("CarStart")->transform().position();
  for (int level = 1; level <= 10; ++level) {
    const bool checkpoint = level % 2 == 1 && level >= 3 && level <= 9;
    const std::string name = (checkpoint ? "CheckPointLvl" : "StuntLvl") + std::to_string(level) + "_Activator";
    SCOPED_TRACE(name);
    rl::GameObject* board = m_world.find(name);
    ASSERT_NE(board, nullptr);
    auto* detector = board->getComponent<LevelDetector>();
    place(spawn);
    m_world.step(kStep);
    float seconds = 0;
    while (!detector->mb_entered && seconds < 45) {
      driveFrame(board->transform().position());
      seconds += kStep;
    }
    EXPECT_TRUE(detector->mb_entered) << "not reached in 45 s";
  }
}

TEST_F(WorldDrive, TrafficDrivesItsRoutesAndWaitsForThePlayer) {
  std::vector<rl::GameObject*> cars;
  for (int n = 1; n <= 99; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "TrafficCar%02d", n);
    if (rl::GameObject* car = m_world.find(name)) cars.push_back(car);
  }
  ASSERT_GE(cars.size(), 8u);
  rl::GameObject& car = *cars.front();
  auto near = [&](float metres) {
    const rl::Vec3 p = car.transform().position();
    const rl::Vec3 ahead = car.transform().transformDirection(rl::Vec3(0, 0, 1));
    place(p + rl::Vec3(ahead.z, 0, -ahead.x) * metres + rl::Vec3(0, 0.5f, 0));  // beside the road
  };
  auto moved = [&](float seconds) {
    const rl::Vec3 before = car.transform().position();
    for (float t = 0; t < seconds; t += kStep) m_world.step(kStep);
    return glm::length(car.transform().position() - before);
  };
  near(30);
  EXPECT_GT(moved(2), 5.0f) << "a vehicle goes on while the player is within reach but not close";
  near(6);
  m_world.step(kStep);
  EXPECT_LT(moved(1), 0.1f) << "and waits while the player is close";

  // Run into it from behind: it stops for good, even with the player gone again.
  const rl::Vec3 back = car.transform().transformDirection(rl::Vec3(0, 0, -1));
  player().transform().setPositionAndRotation(car.transform().position() + back * 9.0f + rl::Vec3(0, 0.5f, 0),
                                              car.transform().rotation());
  for (float t = 0; t < 2; t += kStep) driveFrame(car.transform().position());
  near(30);
  EXPECT_LT(moved(2), 0.5f) << "a vehicle that was hit stays where it is";
}

// The world ends at a cliff a driver sees from across the valley: driven
// flat out to the north, over open hillside or along the track, the vehicle
// is stopped by the rock at its foot, well inside the map's edge.
TEST_F(WorldDrive, DrivingNorthEndsAtTheCliffNotAtAnInvisibleWall) {
  const rl::Vec3 spawn = m_world.find("CarStart")->transform().position();
  for (const rl::Vec3 from : {spawn, rl::Vec3(0, 0.5f, 300), rl::Vec3(-150, 4.5f, 300)}) {
    SCOPED_TRACE("from x " + std::to_string(from.x) + ", z " + std::to_string(from.z));
    place(from);
    float seconds = 0;
    for (; seconds < 60; seconds += kStep) driveFrame(rl::Vec3(from.x, 0, 2000));
    const rl::Vec3 at = player().transform().position();
    const float fromMiddle = std::hypot(at.x, at.z);
    std::printf("north from (%.0f, %.0f): stopped at (%.1f, %.1f), %.1f m from the middle\n", from.x, from.z, at.x, at.z, fromMiddle);
    EXPECT_GT(fromMiddle, 420.0f) << "the vehicle drove on to the cliff";
    EXPECT_LT(fromMiddle, 470.0f) << "and could not climb it";
    EXPECT_LT(at.z, 490.0f) << "far from the map's edge";
    EXPECT_LT(std::fabs(player().getComponent<rl::VehicleController>()->currentSpeed()), 2.0f) << "stopped there";
  }
}

TEST_F(WorldDrive, TheAirportGateIsKnockedLooseByThePlayer) {
  rl::GameObject* gate = m_world.find("AirportGate");
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->getComponent<rl::Rigidbody>(), nullptr) << "fixed until hit";
  const rl::Vec3 at = gate->transform().position();
  place(at + rl::Vec3(25, 0.5f, 0));
  for (float t = 0; t < 8 && !gate->getComponent<rl::Rigidbody>(); t += kStep) driveFrame(at);
  EXPECT_NE(gate->getComponent<rl::Rigidbody>(), nullptr) << "the barrier across the track comes loose";
}

TEST_F(WorldDrive, EveryCheckpointLevelCanBeDrivenWithinItsTime) {
  for (int level : {3, 5, 7, 9}) {
    SCOPED_TRACE("Level" + std::to_string(level));
    const Objectives goal = levelObjectives("Traffic", level);
    rl::GameObject* board = m_world.find("CheckPointLvl" + std::to_string(level) + "_Activator");
    ASSERT_NE(board, nullptr);
    place(board->transform().position());
    m_world.step(kStep);
    m_world.step(kStep);
    StaticVariables::sv_levelName = "Level" + std::to_string(level);
    board->getComponent<LevelDetector>()->LevelStart();
    m_world.step(kStep);
    ASSERT_NE(CheckPointManager::mscript_chckpnt, nullptr);
    const size_t passedBefore = logged("Car Passed"), wonBefore = logged("LevelComplete");
    float seconds = 0;
    while (logged("LevelComplete") == wonBefore && !StaticVariables::sv_levelFailed && seconds < goal.seconds + 5) {
      rl::GameObject* gate = nullptr;
      for (const auto& g : CheckPointManager::mscript_chckpnt->mg_checkPoint)
        if (g && g->activeInHierarchy()) gate = g.get();
      ASSERT_NE(gate, nullptr);
      driveFrame(gate->transform().position());
      seconds += kStep;

    }
    EXPECT_EQ(logged("LevelComplete"), wonBefore + 1) << "level not won";
    EXPECT_FALSE(StaticVariables::sv_levelFailed) << "the clock ran out";
    EXPECT_EQ(logged("Car Passed") - passedBefore, static_cast<size_t>(goal.gates));
    std::printf("Level%d: %d gates driven in %.1f s of %.0f s\n", level, goal.gates, seconds, goal.seconds);
    GameManager::mstatic_gameManager->BackToGame();
    m_world.step(kStep);
  }
}

}  // namespace
