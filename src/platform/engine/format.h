// Number texts as the game shows them: the default float text and the
// composite and custom numeric formats ("{0:0}:{1:00}", "0.00").
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace rl::fmt {

// Shortest general form with up to 7 significant digits: 0 -> "0",
// 5000 -> "5000", 1.5 -> "1.5", 123.4 -> "123.4", 1e-05 -> "1E-05".
std::string text(float v);
std::string text(double v);
std::string text(int v);

// A custom numeric format of '0', '#', '.' and literal characters, rounding
// halves away from zero: number(59.6, "00") -> "60", number(2.5, "0") -> "3",
// number(3.14159, "0.00") -> "3.14".
std::string number(double v, std::string_view pattern);

// Composite format: "{0:0}:{1:00}" with placeholders {index[:pattern]};
// a placeholder without a pattern uses the default text. "{{" and "}}" are
// literal braces. An index beyond the arguments leaves the placeholder as is.
std::string composite(std::string_view format, std::initializer_list<double> args);

}  // namespace rl::fmt
