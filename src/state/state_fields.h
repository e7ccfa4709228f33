// The fields of the state record by name, for tools that set them before a
// run or dump them after (the executable's --set and --state).
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

struct StateField {
  const char* name;
  std::variant<bool*, int*, std::optional<std::string>*> value;
};

// Every field of StaticVariables in declaration order.
const std::vector<StateField>& stateFields();
