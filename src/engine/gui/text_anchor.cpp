/*
 * Converts text anchors to their names and reads them from JSON as a name or an index.
 */
#include "platform/gui/text_anchor.h"

#include <nlohmann/json.hpp>

namespace rl {

namespace {
// The order must follow the enum's values, since both directions use the value as the index: 4 is
// MiddleCenter.
constexpr const char* kNames[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                  "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
}

const char* textAnchorName(TextAnchor a) {
  const int i = static_cast<int>(a);
  return i >= 0 && i < 9 ? kNames[i] : "";
}

Status FieldIO<TextAnchor>::read(const Json& j, TextAnchor& out, LoadContext&) {
  if (j.is_number_integer()) {
    // Read as 64 bits so the range is checked before the value is narrowed.
    const auto v = j.get<int64_t>();
    if (v < 0 || v > 8) return Status::failure("anchor index must be 0 to 8");
    out = static_cast<TextAnchor>(v);
    return {};
  }
  if (j.is_string()) {
    for (int i = 0; i < 9; ++i)
      if (j.get<std::string>() == kNames[i]) {
        out = static_cast<TextAnchor>(i);
        return {};
      }
  }
  return Status::failure("expected an anchor name (UpperLeft ... LowerRight) or index 0 to 8");
}

}  // namespace rl
