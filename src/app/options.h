// Command-line options of the executable. Parsing never exits: a bad flag
// comes back as an error text naming it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  bool help = false;
  long frames = 0;             // 0: until the game quits
  float frameTime = 1.0f / 60.0f;
  std::string scene = "Splash";
  std::string assetRoot;       // empty: the built-in asset folder
  std::string logFile;         // also write the debug log here
  std::string prefsFolder;     // empty: the user's data folder
  bool quiet = false;          // do not print the log
};

struct ParseResult {
  Options options;
  std::string error;  // empty on success
};

ParseResult parseOptions(const std::vector<std::string>& args);
const char* usageText();

}  // namespace app
