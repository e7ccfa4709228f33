#include <cstdio>
#include <string>
#include <vector>

#include "app/headless_loop.h"
#include "app/options.h"
#include "app/class_list.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::parseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "ridgeline: %s\n%s", parsed.error.c_str(), app::usageText());
    return 2;
  }
  if (parsed.options.listClasses) {
    app::printClasses();
    return 0;
  }
  if (parsed.options.help) {
    std::fputs(app::usageText(), stdout);
    return 0;
  }
  app::Options options = parsed.options;
#ifndef RL_HAVE_DESKTOP
  if (!options.headless) {
    // No window in this build: show the headless game for ten seconds.
    std::fputs("ridgeline: this build has no window; running headless\n", stderr);
    if (!options.frames && !options.seconds) options.frames = 600;
  }
#endif
  return app::runHeadless(options);
}
