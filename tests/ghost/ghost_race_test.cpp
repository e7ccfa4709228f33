// A run recorded as a player drives a stunt course comes back as its ghost: the ghost keeps to
// the recorded path at every frame and crosses the line on the step the player did, from the
// level's best run and from a replay file, and a replay never touches the player's store.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/game_session.h"
#include "ghost/build_version.h"
#include "ghost/run_ghost.h"
#include "ghost/run_link.h"
#include "ghost/run_recorder.h"
#include "platform/prefs.h"
#include "state/static_variables.h"

namespace fs = std::filesystem;

namespace {

struct Frame {
  rl::Vec3 player{0};
  std::optional<rl::Vec3> ghost;
  bool won = false;
  bool ghostFinished = false;
};

class GhostRace : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() / ("rl_ghost_race_" + std::to_string(::getpid()));
    fs::remove_all(m_dir);
    fs::create_directories(m_dir / "data");
    std::ofstream(m_dir / "drive.txt") << "@1.2 drive-along Route 40\n";
  }
  void TearDown() override {
    StaticVariables::restoreStartValues();
    fs::remove_all(m_dir);
  }

  // Drives StuntScene02 along its route in-process, frame by frame; with `replay` it watches
  // that run file while it drives.
  std::vector<Frame> drive(const std::string& replay = {}, std::vector<app::PrefSetting> prefs = {}) {
    StaticVariables::restoreStartValues();
    app::Options o;
    o.headless = o.quiet = true;
    o.scene = "LoadingScene";
    o.sets = {{"sv_LoadScene", "StuntScene02"}, {"sv_levelName", "StuntScene02"}, {"sv_levelTypeStunt", "true"}};
    o.dataDir = (m_dir / "data").string();
    o.inputFile = (m_dir / "drive.txt").string();
    o.replayFile = replay;
    o.prefs = std::move(prefs);
    app::GameSession session(o);
    EXPECT_EQ(session.start().error(), "");
    std::vector<Frame> frames;
    for (long n = 0; !session.over(n) && n < 60 * 60; ++n) {
      session.world().step(1.0f / 60);
      Frame f;
      if (rl::GameObject* car = session.world().findWithTag("Player")) f.player = car->transform().position();
      if (const RunGhost* g = RunGhost::mscript_ghost.get()) {
        if (const rl::GameObject* o2 = g->ghostObject()) f.ghost = o2->transform().position();
        f.ghostFinished = g->finished();
      }
      f.won = StaticVariables::sv_levelComplete;
      frames.push_back(f);
    }
    if (RunRecorder* r = RunRecorder::mscript_recorder.get()) m_lastRun = r->lastRun;
    session.finish();
    return frames;
  }

  static size_t firstFrame(const std::vector<Frame>& frames, bool Frame::*flag) {
    for (size_t i = 0; i < frames.size(); ++i)
      if (frames[i].*flag) return i;
    return frames.size();
  }

  fs::path m_dir;
  std::optional<ghost::Run> m_lastRun;
};

TEST_F(GhostRace, TheGhostDrivesTheBestRunToTheStepAndWithinATenthOfAMetre) {
  const std::vector<Frame> first = drive();
  ASSERT_TRUE(m_lastRun);
  const ghost::Run recorded = *m_lastRun;
  const size_t won = firstFrame(first, &Frame::won);
  ASSERT_LT(won, first.size()) << "the course is won";
  for (const Frame& f : first) EXPECT_FALSE(f.ghost) << "no best run yet, so no ghost";

  // The next try races the best run: the same drive, the ghost beside it.
  const std::vector<Frame> second = drive();
  ASSERT_EQ(second.size(), first.size());
  float worst = 0;
  size_t shown = 0;
  for (size_t i = 0; i < won; ++i) {
    if (!second[i].ghost) continue;
    ++shown;
    worst = std::max(worst, rl::math::distance(*second[i].ghost, first[i].player));
  }
  EXPECT_GT(shown, won * 9 / 10) << "the ghost drives from the start of the try";
  EXPECT_LT(worst, 0.1f);
  std::printf("ghost against the recorded drive: %zu frames, %.3f m apart at most\n", shown, worst);
  EXPECT_EQ(firstFrame(second, &Frame::ghostFinished), won) << "the ghost crosses the line on the player's step";
  ASSERT_TRUE(m_lastRun);
  EXPECT_EQ(m_lastRun->steps, recorded.steps);

  // The same run from a file: watched on a store of its own, the player's left as it was.
  const fs::path file = m_dir / "run.rlrun";
  std::ofstream(file, std::ios::binary) << ghost::encodeRun(recorded);
  const std::string before = [&] {
    std::ifstream in(m_dir / "data" / rl::kPrefFileName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  const std::vector<Frame> watched = drive(file.string());
  EXPECT_EQ(firstFrame(watched, &Frame::ghostFinished), won);
  std::ifstream in(m_dir / "data" / rl::kPrefFileName, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before) << "watching stores nothing";
}

// A best run that no longer reads (a damaged row) is raced by no ghost, costs nothing else, and
// the next win takes its place.
TEST_F(GhostRace, ADamagedBestRunShowsNoGhostAndTheNextWinReplacesIt) {
  {
    auto store = rl::openPrefStore((m_dir / "data").string(), nullptr);
    store->setBestRun("Level2", "RLGR garbage");
    store->setInt("z2", 3);
  }
  for (const Frame& f : drive()) EXPECT_FALSE(f.ghost);
  ASSERT_TRUE(m_lastRun);
  auto store = rl::openPrefStore((m_dir / "data").string(), nullptr);
  EXPECT_EQ(store->getInt("z2"), 3);
  const ghost::RunDecode kept = ghost::decodeRun(store->bestRun("Level2").value_or(""));
  ASSERT_TRUE(kept.run) << kept.error;
  EXPECT_EQ(*kept.run, *m_lastRun);
}

// A slower win leaves the best run (and the best time) as they were.
TEST_F(GhostRace, ASlowerWinKeepsTheBestRun) {
  drive();
  ASSERT_TRUE(m_lastRun);
  const ghost::Run best = *m_lastRun;
  std::ofstream(m_dir / "drive.txt") << "@3.5 drive-along Route 40\n";
  drive();
  ASSERT_TRUE(m_lastRun);
  EXPECT_GT(m_lastRun->steps, best.steps);
  auto store = rl::openPrefStore((m_dir / "data").string(), nullptr);
  const ghost::RunDecode kept = ghost::decodeRun(store->bestRun("Level2").value_or(""));
  ASSERT_TRUE(kept.run) << kept.error;
  EXPECT_EQ(*kept.run, best);
}

// Ghosts turned off race no ghost, but for the try the player asks to race the best run.
TEST_F(GhostRace, GhostsTurnedOffShowNoneButTheRaceThePlayerAsksFor) {
  drive();
  ASSERT_TRUE(m_lastRun);
  const std::vector<app::PrefSetting> off = {{RunGhost::kHideKey, 1}};
  for (const Frame& f : drive({}, off)) EXPECT_FALSE(f.ghost);
  RunGhost::raceAsked = true;
  const std::vector<Frame> asked = drive({}, off);
  EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [](const Frame& f) { return f.ghost.has_value(); }));
  EXPECT_FALSE(RunGhost::raceAsked) << "the ask is for one try";
}

// The executable watches a replay file headless to the ghost's finish, and ends a second later.
TEST_F(GhostRace, TheExecutableWatchesAReplayFileToItsEnd) {
  drive();
  ASSERT_TRUE(m_lastRun);
  const ghost::Run recorded = *m_lastRun;
  const fs::path file = m_dir / "run.rlrun";
  std::ofstream(file, std::ios::binary) << ghost::encodeRun(recorded);
  const fs::path state = m_dir / "state.json";
  const std::string cmd = std::string("\"") + RL_RIDGELINE + "\" --headless --quiet --replay \"" + file.string() +
                          "\" --state \"" + state.string() + "\"";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  std::ifstream stateText(state);
  const nlohmann::json s = nlohmann::json::parse(stateText);
  EXPECT_EQ(s["scene"], "StuntScene02");
  EXPECT_EQ(s["ghost"]["runSteps"], recorded.steps);
  EXPECT_TRUE(s["ghost"]["finished"].get<bool>());
  const rl::Vec3 end = ghost::keyPosition(recorded.keys.back());
  EXPECT_NEAR(s["ghost"]["position"][0].get<float>(), end.x, 0.01);
  EXPECT_NEAR(s["ghost"]["position"][2].get<float>(), end.z, 0.01);
}

// The executable refuses a run it cannot show before the first frame, naming why, and leaves
// every file as it was.
TEST_F(GhostRace, ARunThatCannotBeShownIsRefusedWithItsReason) {
  ghost::Run run{ghost::buildVersion(), "Level2", 0, 100, {}};
  run.keys = {ghost::quantise(0, {0, 40, 8}, rl::Quat(1, 0, 0, 0)), ghost::quantise(100, {0, 40, 60}, rl::Quat(1, 0, 0, 0))};
  const std::string good = ghost::encodeRun(run);
  ghost::Run old = run;
  old.version = "0.9";
  const struct {
    const char* what;
    std::string option, value;
    const char* reason;
  } cases[] = {
      {"cut short", "--replay", good.substr(0, 20), "damaged or cut short"},
      {"not a run", "--replay", "hello", "not a recorded run"},
      {"another version", "--replay", ghost::encodeRun(old), "recorded by version 0.9 of the game"},
      {"an address without a run", "--replay-url", "http://x/index.html?arg=--quiet", "carries no run"},
      {"a broken address", "--replay-url", "http://x/index.html?run=%%%", "not base64url"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string value = c.value;
    if (c.option == "--replay") {
      std::ofstream(m_dir / "bad.rlrun", std::ios::binary) << c.value;
      value = (m_dir / "bad.rlrun").string();
    }
    const std::string cmd = std::string("\"") + RL_RIDGELINE + "\" --headless --data-dir \"" + (m_dir / "data").string() +
                            "\" " + c.option + " '" + value + "' 2>\"" + (m_dir / "err.txt").string() + "\"";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    std::ifstream err(m_dir / "err.txt");
    const std::string text((std::istreambuf_iterator<char>(err)), {});
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(m_dir / "data" / rl::kPrefFileName)) << "nothing was opened";
  }
}

}  // namespace
