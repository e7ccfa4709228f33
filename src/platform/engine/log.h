// The debug log. Lines go to a sink that tests read line by line and that
// the executable prints or writes to a file.
#pragma once

#include <string>
#include <string_view>

namespace rl {

struct Debug {
  static void log(std::string_view line);
  // Errors and warnings carry a prefix so they stand out in the log.
  static void logWarning(std::string_view line);  // "[warning] ..."
  static void logError(std::string_view line);    // "[error] ..."
};

}  // namespace rl
