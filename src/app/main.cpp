/*
 * Turns the arguments into options, answers the requests that only print, and hands everything
 * else to the windowed or the headless loop. Refused options exit with 2; otherwise the loop that
 * ran supplies the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/headless_loop.h"
#include "app/options.h"
#include "app/printable_text.h"
#ifdef RL_HAVE_DESKTOP
#include "app/desktop/desktop_loop.h"
#endif
#include "app/class_list.h"
#include "ghost/build_version.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::parseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "ridgeline: %s\n%s", app::printable(parsed.error).c_str(), app::usageText());
    return 2;
  }
  // When several of these requests are given, the first in this order wins: classes, version,
  // help.
  if (parsed.options.listClasses) {
    app::printClasses();
    return 0;
  }
  if (parsed.options.version) {
    std::printf("ridgeline %s\n", ghost::buildVersion());
    return 0;
  }
  if (parsed.options.help) {
    std::fputs(app::usageText(), stdout);
    return 0;
  }
  app::Options options = parsed.options;
  if (!options.headless && !options.audioFile.empty()) {
    std::fputs("ridgeline: --audio records a headless run (a window plays its sound aloud): add --headless\n", stderr);
    return 2;
  }
  if (!options.headless) {
#ifdef RL_HAVE_DESKTOP
    // A code of 0 also ends the program here, since the test asks whether a code came back; only
    // an empty result falls through to the headless run.
    if (app::displayPresent())
      if (auto code = app::runDesktop(options)) return *code;
    std::fputs("ridgeline: no display to open a window on; running headless\n", stderr);
#else
    std::fputs("ridgeline: this build has no window; running headless\n", stderr);
#endif
    // Without a window, show ten seconds of the game rather than run for ever.
    if (!options.frames && !options.seconds && options.inputFile.empty()) options.frames = 600;
  }
  return app::runHeadless(options);
}
