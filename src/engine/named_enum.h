// Name tables for the enums that scene data writes as words ("easeOutBack",
// "pingPong"): lookup without regard to case, the name of a value, and the
// reading of such a field with an error that says what was expected.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/status.h"

namespace rl {

template <class E>
struct EnumName {
  std::string_view name;
  E value;
};

inline bool sameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

template <class E, size_t N>
bool parseEnumName(std::string_view name, const EnumName<E> (&table)[N], E& out) {
  for (const auto& e : table)
    if (sameWord(e.name, name)) return out = e.value, true;
  return false;
}

template <class E, size_t N>
std::string_view enumNameOf(E value, const EnumName<E> (&table)[N]) {
  for (const auto& e : table)
    if (e.value == value) return e.name;
  return "?";
}

// Reads a word of the table; `what` names the kind of value for the error.
template <class E, size_t N>
Status readEnumField(const nlohmann::json& j, const EnumName<E> (&table)[N], const char* what, E& out) {
  if (!j.is_string()) return Status::failure(std::string("expected the name of ") + what);
  const std::string word = j.get<std::string>();
  if (!parseEnumName(word, table, out)) return Status::failure("'" + word + "' is not the name of " + what);
  return {};
}

}  // namespace rl
