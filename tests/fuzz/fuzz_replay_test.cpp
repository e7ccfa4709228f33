// Every seed and every input the fuzzers once broke the game with, fed again
// through the same entry points in the normal and the sanitizer builds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_inputs.h"

namespace {

namespace fs = std::filesystem;

// Turns stored fuzz inputs into ordinary parameterised tests. The name of a Target picks its input
// folders, inputsOf gathers the files, and the test hands the bytes of each to feed. The outcome
// is not inspected: an input passes when feed returns normally.
struct Target {
  const char* name;
  std::function<void(std::string_view)> feed;
};

void PrintTo(const Target& t, std::ostream* os) { *os << t.name; }

std::vector<fs::path> inputsOf(const std::string& target) {
  std::vector<fs::path> files;
  for (const char* folder : {"corpus", "regressions"}) {
    const fs::path dir = fs::path(RL_SOURCE_DIR) / "fuzz" / folder / target;
    // With an error code a missing folder yields an empty range instead of an exception, so a
    // target may have no regressions.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
      if (e.is_regular_file()) files.push_back(e.path());
  }
  // Directory order is unspecified; sorting keeps the replay order repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

class FuzzReplay : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzReplay, EverySeedAndRegressionRunsCleanly) {
  const auto files = inputsOf(GetParam().name);
  // An empty list would skip the loop and pass unnoticed.
  EXPECT_FALSE(files.empty()) << "no seed corpus for " << GetParam().name;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // feed gets a view of a temporary string that lives only until this call ends.
    GetParam().feed(bytes.str());
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay,
                         ::testing::Values(Target{"scene", rl::fuzz::sceneInput},
                                           Target{"template", rl::fuzz::templateInput},
                                           Target{"input_script", rl::fuzz::inputScriptInput},
                                           Target{"options", rl::fuzz::optionsInput},
                                           Target{"prefs_file", rl::fuzz::prefsFileInput},
                                           Target{"run", rl::fuzz::runInput}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
