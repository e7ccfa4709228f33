// Command-line options of the executable. Parsing never exits: a bad option
// comes back as an error text naming it.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

// A preference written to the store before the start: --pref KEY=int:V.
struct PrefSetting {
  std::string key;
  std::variant<int, float, std::string> value;
};

// A field of the state record set before the start: --set FIELD=VALUE.
struct StateSetting {
  std::string field;
  std::string value;
};

// The longest run a frame counter holds on every platform the game builds for.
inline constexpr long kMaxRunFrames = 2147483647;

struct Options {
  bool headless = false;
  bool help = false;
  bool quiet = false;  // do not print the log
  bool fullscreen = false;     // windowed runs only
  std::string screenshotFile;  // windowed runs: PNG of the last frame
  bool reportFps = false;      // windowed runs: print the frame rate at the end
  bool holdResolution = false;  // windowed runs: the 3D pass keeps its quality's size whatever the frame time
  bool listClasses = false;  // print every registered class with its fields and operations
  int fps = 60;
  std::optional<long> frames;
  std::optional<double> seconds;
  int width = 1280, height = 800;
  std::optional<std::string> scene;  // default: the start-up scene
  std::string assetRoot;             // empty: the built-in asset folder
  std::string dataDir;               // empty: the user's data folder
  std::vector<PrefSetting> prefs;
  std::vector<StateSetting> sets;
  std::string inputFile, logFile, stateFile;
  std::string audioFile;  // headless runs: what a player would hear, as a WAV file
  std::string replayFile, replayUrl;  // a run to watch as a ghost: a file, or a shared address
  std::string sharePage;              // the page a shared run's address opens (empty: the build's)
  bool version = false;               // print the build version
};

struct ParseResult {
  Options options;
  std::string error;  // empty on success
};

ParseResult parseOptions(const std::vector<std::string>& args);
const char* usageText();

}  // namespace app
