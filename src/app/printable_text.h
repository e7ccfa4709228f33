// Text for a terminal or a log file: what came from outside (script lines, stored keys, scene
// data, file names) may hold control bytes or bytes that are not UTF-8, which would move the
// cursor, ring, or garble the line. Those are written as \xNN; valid UTF-8 and tabs stay.
#pragma once

#include <string>
#include <string_view>

namespace app {

std::string printable(std::string_view text);

}  // namespace app
