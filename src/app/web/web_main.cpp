// The browser's entry: the page hands over the words of its address as the
// command line; the game then runs on the page's frames.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/web/web_loop.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::parseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "ridgeline: %s\n%s", parsed.error.c_str(), app::usageText());
    return app::endWeb(2);
  }
  app::Options options = parsed.options;
  // The page chooses the store's folder from its address (a plain visit plays on the player's
  // own) and keeps it on IndexedDB.
  options.dataDir = emscripten_run_script_string("Module.rlStoreFolder");
  if (options.assetRoot.empty()) options.assetRoot = "/assets";
  return app::startWeb(options);
}
