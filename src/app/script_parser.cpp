/*
 * Reads a script line by line: the comment is cut, the rest split into words, the time resolved,
 * the command looked up in a table of shapes and its arguments stored in the fields that command
 * uses. The first bad line ends the parse and leaves no commands. Relative times become run times
 * in file order before the final sort, so whoever plays the list needs only the resolved time.
 * Whether a key or object of the given name exists is not checked here.
 */
#include "app/script_parser.h"

#include <algorithm>
#include <sstream>

#include "app/number_text.h"

namespace app {

namespace {

// Any run of blanks or tabs separates words, and a carriage return at the line's end vanishes too.
// There is no quoting, so a name cannot contain a space.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

struct CommandShape {
  const char* word;
  ScriptCommand::Kind kind;
  int args;  // words after the command
};
// The argument count here is what makes the fixed indexes w[2] to w[5] in the switch below valid;
// change both together.
constexpr CommandShape kShapes[] = {
    {"tap", ScriptCommand::Kind::Tap, 1},          {"hold", ScriptCommand::Kind::Hold, 2},
    {"touch", ScriptCommand::Kind::Touch, 4},      {"key", ScriptCommand::Kind::Key, 1},
    {"keyhold", ScriptCommand::Kind::KeyHold, 2},  {"axis", ScriptCommand::Kind::Axis, 2},
    {"teleport", ScriptCommand::Kind::Teleport, 1}, {"drive-to", ScriptCommand::Kind::DriveTo, 2},
    {"drive-along", ScriptCommand::Kind::DriveAlong, 2}, {"quit", ScriptCommand::Kind::Quit, 0},
};

}  // namespace

ScriptParse parseInputScript(const std::string& text, const std::string& source) {
  ScriptParse result;
  std::istringstream in(text);
  std::string raw;
  double previous = 0;
  int lineNo = 0;
  auto fail = [&](const std::string& msg) {
    result.commands.clear();
    result.error = source + " line " + std::to_string(lineNo) + ": " + msg;
    return result;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    // Cuts at the first '#' even inside a word, so names cannot contain one.
    if (const size_t hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    std::vector<std::string> w = words(raw);
    if (w.empty()) continue;
    const std::string& time = w[0];
    double t = 0;
    if (time.size() < 2 || (time[0] != '@' && time[0] != '+') || !parseNumber(time.substr(1), t) || t < 0)
      return fail("a line starts with its time, @SECONDS or +SECONDS, got '" + time + "'");
    ScriptCommand c;
    // A relative time counts from the previous command in the file, not from the latest: @2, +1.5,
    // +1 gives 2, 3.5 and 4.5, and an @ line moves the base even when it goes back.
    c.at = time[0] == '@' ? t : previous + t;
    c.line = lineNo;
    if (w.size() < 2) return fail("a command is missing after the time");
    const CommandShape* shape = nullptr;
    for (const CommandShape& s : kShapes)
      if (w[1] == s.word) shape = &s;
    if (!shape) return fail("unknown command '" + w[1] + "'");
    if (static_cast<int>(w.size()) - 2 != shape->args)
      return fail("'" + w[1] + "' takes " + std::to_string(shape->args) + " argument(s)");
    c.kind = shape->kind;
    switch (c.kind) {
      case ScriptCommand::Kind::Tap:
      case ScriptCommand::Kind::Key:
      case ScriptCommand::Kind::Teleport: c.name = w[2]; break;
      case ScriptCommand::Kind::Hold:
      case ScriptCommand::Kind::KeyHold:
      case ScriptCommand::Kind::DriveTo:
      case ScriptCommand::Kind::DriveAlong:
        c.name = w[2];
        // Zero is accepted; the runner stretches it to one frame.
        if (!parseNumber(w[3], c.seconds) || c.seconds < 0) return fail("'" + w[3] + "' is not a number of seconds");
        break;
      case ScriptCommand::Kind::Axis:
        c.name = w[2];
        if (!parseNumber(w[3], c.value)) return fail("'" + w[3] + "' is not a number");
        break;
      // The words are finger, phase, x, y: in "touch 0 began 100 200" the phase is w[3] and goes
      // into the name field.
      case ScriptCommand::Kind::Touch: {
        c.name = w[3];
        static const char* kPhases[] = {"began", "moved", "stationary", "ended", "cancelled"};
        if (std::find_if(std::begin(kPhases), std::end(kPhases), [&](const char* p) { return c.name == p; }) ==
            std::end(kPhases))
          return fail("unknown touch phase '" + c.name + "' (began, moved, stationary, ended, cancelled)");
        if (!parseNumber(w[2], c.touchId) || c.touchId < 0) return fail("'" + w[2] + "' is not a finger id");
        if (!parseNumber(w[4], c.x) || !parseNumber(w[5], c.y)) return fail("touch position must be two numbers");
        break;
      }
      case ScriptCommand::Kind::Quit: break;
    }
    previous = c.at;
    result.commands.push_back(std::move(c));
  }
  // Absolute times may go back in the file, but the runner walks the list once and stops at the
  // first command not yet due, so an unsorted early command would be held up behind a later one.
  std::stable_sort(result.commands.begin(), result.commands.end(),
                   [](const ScriptCommand& a, const ScriptCommand& b) { return a.at < b.at; });
  return result;
}

}  // namespace app
