// Runs of the executable: a timed checkpoint level's try recorded and watched again (the level
// started on its board in the open world for the watcher), and a run shared from the win page
// as its address and a replay file that holds the same run.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "ghost/build_version.h"
#include "ghost/run_link.h"
#include "ghost/run_record.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class LevelRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() / ("rl_level_runs_" + std::to_string(::getpid()));
    fs::remove_all(m_dir);
    fs::create_directories(m_dir / "data");
  }
  void TearDown() override { fs::remove_all(m_dir); }

  // The executable headless with these words; the final state, and the log in `log`.
  json play(const std::string& words, const std::string& script = {}) {
    const fs::path input = m_dir / "input.txt", state = m_dir / "state.json", logFile = m_dir / "log.txt";
    fs::remove(state);
    std::string cmd = std::string("\"") + RL_RIDGELINE + "\" --headless --quiet --log \"" + logFile.string() +
                      "\" --state \"" + state.string() + "\" " + words;
    if (!script.empty()) {
      std::ofstream(input) << script;
      cmd += " --input \"" + input.string() + "\"";
    }
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd << ": " << status;
    std::ifstream l(logFile);
    log.assign(std::istreambuf_iterator<char>(l), {});
    std::ifstream s(state);
    return s ? json::parse(s) : json();
  }
  std::string data() const { return "--data-dir \"" + (m_dir / "data").string() + "\""; }

  fs::path m_dir;
  std::string log;
};

TEST_F(LevelRuns, ACheckpointLevelsTryIsRecordedAndWatchedOnItsBoard) {
  // Up to speed from the board's start, then through each gate of level 3.
  std::string script = "@0.5 tap TutorialOverlay\n@0.8 teleport CheckPointLvl3_Activator\n+0.5 tap PlayGame\n"
                       "+0.2 hold CarAccelerator 3\n+3 teleport Checkpoint1\n";
  for (int gate = 2; gate <= 6; ++gate) script += "+0.4 teleport Checkpoint" + std::to_string(gate) + "\n";
  script += "+1 quit\n";
  const json won = play("--scene Traffic --set sv_gameModeSelected=Traffic --set sv_btnController=true --pref z2=int:3 " +
                            data(),
                        script);
  ASSERT_TRUE(won["bestRuns"].contains("Level3")) << log;
  const json& best = won["bestRuns"]["Level3"];
  EXPECT_NE(log.find("New best run: Level3 in " + ghost::runTimeText(best["steps"])), std::string::npos) << log;

  const json watched = play("--replay-url '" + best["address"].get<std::string>() + "'");
  EXPECT_NE(log.find("Tag level: Level3"), std::string::npos) << "the board starts the level: " << log;
  ASSERT_TRUE(watched["ghost"].is_object()) << log;
  EXPECT_TRUE(watched["ghost"]["finished"].get<bool>());
  EXPECT_EQ(watched["ghost"]["runSteps"], best["steps"]);
  EXPECT_EQ(watched["prefs"].value("z2", 0), 3) << "the watcher's own store opened the level";
  EXPECT_FALSE(watched["bestRuns"].contains("Level3")) << "and keeps no run";
}

TEST_F(LevelRuns, ShareOnTheWinPageWritesTheRunsAddressAndItsReplayFile) {
  const json s = play("--scene LoadingScene --set sv_LoadScene=StuntScene01 --set sv_levelName=StuntScene01 "
                      "--set sv_levelTypeStunt=true --share-page https://example.org/ridgeline/index.html " + data(),
                      "@1.2 drive-along Route 40\n@17 tap Btn_ShareRun\n+0.5 quit\n");
  ASSERT_TRUE(s["bestRuns"].contains("Level1")) << log;
  const std::string address = s["bestRuns"]["Level1"]["address"];
  EXPECT_EQ(address.rfind("https://example.org/ridgeline/index.html?run=", 0), 0u) << address;
  EXPECT_NE(log.find("Shared run: " + address + "\n"), std::string::npos) << log;
  const ghost::LinkDecode link = ghost::runFromAddress(address);
  ASSERT_TRUE(link.bytes);
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(m_dir / "data" / "runs")) files.push_back(e.path());
  ASSERT_EQ(files.size(), 1u);
  std::string seconds = ghost::runTimeText(s["bestRuns"]["Level1"]["steps"]);  // "12.86 s"
  seconds.erase(seconds.find(' '), 1);
  EXPECT_EQ(files[0].filename().string(), "Level1-" + seconds + ".rlrun");
  std::ifstream in(files[0], std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), *link.bytes) << "the file holds the shared run";
}

// A run of a level that starts far from where the level puts the vehicle is of another course
// (or was tampered with): no ghost drives it, the log says why, and the level plays on.
TEST_F(LevelRuns, ARunThatStartsElsewhereIsNotShown) {
  ghost::Run run{ghost::buildVersion(), "Level2", 0, 100, {}};
  run.keys = {ghost::quantise(0, {300, 40, 8}, rl::Quat(1, 0, 0, 0)),
              ghost::quantise(100, {300, 40, 60}, rl::Quat(1, 0, 0, 0))};
  const fs::path file = m_dir / "elsewhere.rlrun";
  std::ofstream(file, std::ios::binary) << ghost::encodeRun(run);
  const json s = play("--frames 300 --replay \"" + file.string() + "\"");
  EXPECT_EQ(s["scene"], "StuntScene02");
  EXPECT_TRUE(s["ghost"].is_null());
  EXPECT_NE(log.find("[ghost] The run of Level2 cannot be shown: it does not start where this level starts"),
            std::string::npos)
      << log;
}

}  // namespace
