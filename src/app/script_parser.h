// The input script of a headless run: one command a line, each starting with
// its time ("@S" seconds from the start, "+S" after the previous line), "#"
// for comments. Parsing checks every line before the first frame.
#pragma once

#include <string>
#include <vector>

namespace app {

struct ScriptCommand {
  enum class Kind { Tap, Hold, Touch, Key, KeyHold, Axis, Teleport, DriveTo, DriveAlong, Quit };
  Kind kind = Kind::Quit;
  double at = 0;        // seconds of run time
  int line = 0;         // line number in the script, for messages
  std::string name;     // object, key or axis name; the phase of a touch
  double seconds = 0;   // hold, keyhold, drive-to, drive-along
  float value = 0;      // axis value
  int touchId = 0;
  float x = 0, y = 0;   // touch position, pixels from the bottom left
};

struct ScriptParse {
  std::vector<ScriptCommand> commands;  // in time order (stable for equal times)
  std::string error;                    // "<source> line N: ..." on failure
};

ScriptParse parseInputScript(const std::string& text, const std::string& source);

}  // namespace app
