/*
 * Walks the arguments once from left to right, filling an Options that starts with its defaults,
 * and returns at the first argument it cannot accept. An option's value is fetched before its
 * branch runs, so the branches only check and store. A repeated option overwrites its earlier
 * value, except --pref and --set, which append. Whether files and scenes exist is not looked up
 * here; GameSession::start() does that.
 */
#include "app/options.h"

#include <cstdio>

#include "app/number_text.h"

namespace app {

namespace {

std::string formatSeconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", s);
  return text;
}

// Cuts at the first '=' and then at the first ':' after it, so a string value may hold both:
// name=string:a=b:c gives the key name and the text a=b:c. Returns the error text, or an empty
// string once out is filled.
std::string parsePref(const std::string& v, PrefSetting& out) {
  const size_t eq = v.find('=');
  if (eq == std::string::npos || eq == 0) return "--pref expects KEY=int:V, KEY=float:V or KEY=string:V, got '" + v + "'";
  out.key = v.substr(0, eq);
  const std::string rest = v.substr(eq + 1);
  const size_t colon = rest.find(':');
  const std::string type = rest.substr(0, colon);
  // Without a colon, colon + 1 would wrap round to 0 and take all of rest as the text.
  const std::string text = colon == std::string::npos ? "" : rest.substr(colon + 1);
  if (colon == std::string::npos) return "--pref " + v + ": the value needs a type (int:, float: or string:)";
  if (type == "int") {
    int i = 0;
    if (!parseNumber(text, i)) return "--pref " + v + ": '" + text + "' is not an integer";
    // The type assigned here selects the variant's alternative, and with it whether
    // GameSession::start() calls setInt, setFloat or setString.
    out.value = i;
  } else if (type == "float") {
    float f = 0;
    if (!parseNumber(text, f)) return "--pref " + v + ": '" + text + "' is not a number";
    out.value = f;
  } else if (type == "string") {
    out.value = text;
  } else {
    return "--pref " + v + ": unknown type '" + type + "' (int, float or string)";
  }
  return {};
}
}  // namespace

const char* usageText() {
  return "usage: ridgeline [--headless] [--fps N] [--frames N] [--seconds S] [--size WxH]\n"
         "                 [--scene NAME] [--data-dir DIR] [--pref KEY=int:V|float:V|string:V]...\n"
         "                 [--set FIELD=VALUE]... [--input FILE] [--log FILE] [--state FILE]\n"
         "                 [--assets DIR] [--quiet] [--classes] [--fullscreen] [--screenshot FILE]\n"
         "                 [--report-fps] [--hold-resolution] [--audio FILE] [--replay FILE | --replay-url ADDRESS]\n"
         "                 [--share-page ADDRESS] [--version] [--help]\n"
         "With a display the game opens a window; --headless runs it without one.\n";
}

ParseResult parseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  // Returns a copy of the result that still holds the options read so far, so a caller must test
  // error before using them.
  auto bad = [&](std::string msg) {
    r.error = std::move(msg);
    return r;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // An option with a value needs an entry here as well as its branch below; without it v stays
    // empty and the value is read as the next option.
    const bool takesValue = a == "--fps" || a == "--frames" || a == "--seconds" || a == "--size" || a == "--scene" ||
                            a == "--data-dir" || a == "--pref" || a == "--set" || a == "--input" || a == "--log" ||
                            a == "--state" || a == "--assets" || a == "--screenshot" || a == "--audio" ||
                            a == "--replay" || a == "--replay-url" || a == "--share-page";
    std::string v;
    if (takesValue) {
      if (i + 1 >= args.size()) return bad("option " + a + " needs a value");
      // The next argument is taken whatever it looks like: --scene --quiet asks for a scene called
      // --quiet.
      v = args[++i];
    }
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--quiet") {
      o.quiet = true;
    } else if (a == "--report-fps") {
      o.reportFps = true;
    } else if (a == "--hold-resolution") {
      o.holdResolution = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--screenshot") {
      if (v.empty()) return bad("--screenshot expects a file name");
      o.screenshotFile = v;
    } else if (a == "--audio") {
      if (v.empty()) return bad("--audio expects a file name");
      o.audioFile = v;
    } else if (a == "--classes") {
      o.listClasses = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--replay") {
      if (v.empty()) return bad("--replay expects a file name");
      o.replayFile = v;
    } else if (a == "--replay-url") {
      if (v.empty()) return bad("--replay-url expects an address");
      o.replayUrl = v;
    } else if (a == "--share-page") {
      if (v.rfind("https://", 0) != 0 && v.rfind("http://", 0) != 0)
        return bad("--share-page expects a page address (http:// or https://), got '" + v + "'");
      if (v.find_first_of("?#") != std::string::npos) return bad("--share-page expects a page address without a query");
      o.sharePage = v;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--fps") {
      // The lower bound also keeps the 1 / fps step in runHeadless() finite.
      if (!parseNumber(v, o.fps) || o.fps < 1 || o.fps > 1000) return bad("--fps expects a whole number from 1 to 1000, got '" + v + "'");
    } else if (a == "--frames") {
      long n = 0;
      if (!parseNumber(v, n) || n < 0 || n > kMaxRunFrames)
        return bad("--frames expects a whole number from 0 (no limit) to " + std::to_string(kMaxRunFrames) + ", got '" +
                   v + "'");
      // A given 0 still fills the optional: the session then runs without a frame limit, and
      // main() does not put its 600 frames in place.
      o.frames = n;
    } else if (a == "--seconds") {
      double s = 0;
      if (!parseNumber(v, s) || !(s > 0)) return bad("--seconds expects a number of seconds above 0, got '" + v + "'");
      // Very short times are accepted: 0.001 at 60 frames a second rounds to 0 frames, which
      // GameSession::start() raises to 1.
      o.seconds = s;
    } else if (a == "--size") {
      const size_t x = v.find('x');
      // The missing 'x' is tested first because the cuts depend on it. 1280x800 gives 1280 and
      // 800; a second 'x' lands in the height text and fails to parse.
      if (x == std::string::npos || !parseNumber(v.substr(0, x), o.width) || !parseNumber(v.substr(x + 1), o.height) ||
          o.width < 1 || o.height < 1 || o.width > 16384 || o.height > 16384)
        return bad("--size expects WIDTHxHEIGHT in pixels, got '" + v + "'");
    } else if (a == "--scene") {
      if (v.empty()) return bad("--scene expects a scene name");
      o.scene = v;
    } else if (a == "--data-dir") {
      if (v.empty()) return bad("--data-dir expects a folder, got an empty name");
      o.dataDir = v;
    } else if (a == "--assets") {
      o.assetRoot = v;
    } else if (a == "--pref") {
      PrefSetting p;
      if (std::string err = parsePref(v, p); !err.empty()) return bad(err);
      o.prefs.push_back(std::move(p));
    } else if (a == "--set") {
      const size_t eq = v.find('=');
      if (eq == std::string::npos || eq == 0) return bad("--set expects FIELD=VALUE, got '" + v + "'");
      // Only the first '=' splits, so the value may contain more of them or be empty. The field
      // name is checked later, by setStateField().
      o.sets.push_back({v.substr(0, eq), v.substr(eq + 1)});
    } else if (a == "--input") {
      o.inputFile = v;
    } else if (a == "--log") {
      o.logFile = v;
    } else if (a == "--state") {
      o.stateFile = v;
    } else {
      return bad("unknown option '" + a + "'");
    }
  }
  if (!o.replayFile.empty() && !o.replayUrl.empty()) return bad("give --replay or --replay-url, not both");
  // Checked once the frame rate is known, whatever the order of the options.
  if (o.seconds && *o.seconds * o.fps > static_cast<double>(kMaxRunFrames))
    return bad("--seconds " + formatSeconds(*o.seconds) + " at " + std::to_string(o.fps) +
               " frames a second is beyond the longest run (" + std::to_string(kMaxRunFrames) + " frames)");
  return r;
}

}  // namespace app
