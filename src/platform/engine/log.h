// The debug log. Lines go to a sink that tests read line by line and that
// the executable prints or writes to a file.
#pragma once

#include <string>
#include <string_view>

namespace rl {

class Component;

struct Debug {
  static void log(std::string_view line);
  // Errors and warnings carry a prefix so they stand out in the log.
  static void logWarning(std::string_view line);  // "[warning] ..."
  static void logError(std::string_view line);    // "[error] ..."
  // What a component found wrong, in the one form every such line takes:
  // "[error] <Class> on '<object path>': <what>", in the component's world.
  static void logError(const Component& owner, std::string_view what);
};

}  // namespace rl
