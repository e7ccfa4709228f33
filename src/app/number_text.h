// Whole-text number parsing for options and script lines: the text must be
// one number and nothing else; floats must be finite.
#pragma once

#include <charconv>
#include <cmath>
#include <string>
#include <type_traits>

namespace app {

template <class T>
bool parseNumber(const std::string& s, T& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  if constexpr (std::is_floating_point_v<T>)
    if (ec == std::errc() && !std::isfinite(out)) return false;
  return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace app
