// One input of each kind the game reads from outside: a scene file, a
// template file, an input script, a command line, the preference file. Each function feeds the
// bytes to the real reader and checks what must hold whatever the bytes; a
// broken rule aborts, so the fuzzers and the replay test both report it.
#pragma once

#include <string_view>

namespace rl::fuzz {

// Loads the bytes as a scene over a small running scene, then plays a few frames.
void sceneInput(std::string_view bytes);
// Reads the bytes as a template, instantiates it into a small running scene, plays a few frames.
void templateInput(std::string_view bytes);
// Parses the bytes as an input script and plays what it parsed into a small scene.
void inputScriptInput(std::string_view bytes);
// Splits the bytes into arguments, one a line, and parses them as the command line.
void optionsInput(std::string_view bytes);
// Opens the bytes as the preference file, plays a save on it and opens it again.
void prefsFileInput(std::string_view bytes);
// Reads the bytes as a recorded run (and as the address that shares it), and plays what it read.
void runInput(std::string_view bytes);

// The asset folder whose templates, pictures and sounds a fuzzed scene may name:
// $RL_ASSETS, else the source tree's.
const char* assetRoot();

}  // namespace rl::fuzz
