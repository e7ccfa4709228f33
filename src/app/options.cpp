#include "app/options.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {
bool toLong(const std::string& s, long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}
bool toFloat(const std::string& s, float& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}
}  // namespace

const char* usageText() {
  return "usage: ridgeline [--headless] [--frames N] [--frame-time SECONDS] [--scene NAME]\n"
         "                 [--assets DIR] [--prefs DIR] [--log FILE] [--quiet] [--help]\n";
}

ParseResult parseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        r.error = "option " + a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") o.headless = true;
    else if (a == "--quiet") o.quiet = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--frames") {
      if (!value(v)) return r;
      if (!toLong(v, o.frames) || o.frames < 0) return r.error = "--frames expects a whole number >= 0, got '" + v + "'", r;
    } else if (a == "--frame-time") {
      if (!value(v)) return r;
      if (!toFloat(v, o.frameTime) || o.frameTime <= 0 || o.frameTime > 1)
        return r.error = "--frame-time expects seconds in (0, 1], got '" + v + "'", r;
    } else if (a == "--scene") {
      if (!value(o.scene)) return r;
    } else if (a == "--assets") {
      if (!value(o.assetRoot)) return r;
    } else if (a == "--prefs") {
      if (!value(o.prefsFolder)) return r;
    } else if (a == "--log") {
      if (!value(o.logFile)) return r;
    } else {
      r.error = "unknown option '" + a + "'";
      return r;
    }
  }
  return r;
}

}  // namespace app
