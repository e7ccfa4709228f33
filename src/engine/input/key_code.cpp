/*
 * Maps key codes to names and back through one table, built on first use, in which a name's
 * position is the numeric value of its KeyCode.
 */
#include "platform/input/key_code.h"

#include <array>
#include <string>

namespace rl {

namespace {

constexpr size_t kCount = static_cast<size_t>(KeyCode::Count);

const std::array<std::string, kCount>& names() {
  static const std::array<std::string, kCount> table = [] {
    // Filled purely by position: 14 fixed names, then A to Z from 14, then the digits from 40.
    // KeyCode must keep this order and hold at least these 50 entries, since t[i++] has no bounds
    // check.
    std::array<std::string, kCount> t{};
    const char* fixed[] = {"None", "Escape", "Space", "Return", "Backspace", "Tab",
                           "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
                           "LeftShift", "RightShift", "LeftControl", "RightControl"};
    size_t i = 0;
    for (const char* n : fixed) t[i++] = n;
    for (char c = 'A'; c <= 'Z'; ++c) t[i++] = std::string(1, c);
    for (char c = '0'; c <= '9'; ++c) t[i++] = std::string("Alpha") + c;
    return t;
  }();
  return table;
}

}  // namespace

std::string_view keyCodeName(KeyCode key) {
  const size_t i = static_cast<size_t>(key);
  return i < kCount ? std::string_view(names()[i]) : std::string_view();
}

std::optional<KeyCode> keyCodeFromName(std::string_view name) {
  const auto& t = names();
  for (size_t i = 0; i < kCount; ++i)
    if (t[i] == name) return static_cast<KeyCode>(i);
  return std::nullopt;
}

}  // namespace rl
