// The argument of an operation called by name (a delayed call, a completion
// call, a button's bound operation, a message): nothing, a number or a text.
#pragma once

#include <string>
#include <variant>

namespace rl {

using Value = std::variant<std::monostate, bool, int, float, std::string>;

}  // namespace rl
