// Where a text sits against its position, written by name in scene data
// ("UpperLeft" ... "LowerRight") or by index 0..8.
#pragma once

#include <string>

#include "platform/engine/reflect.h"

namespace rl {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };

const char* textAnchorName(TextAnchor a);

template <>
struct FieldIO<TextAnchor> {
  static Status read(const Json& j, TextAnchor& out, LoadContext&);
  static void copy(TextAnchor& d, const TextAnchor& s, const CloneMap&) { d = s; }
};

}  // namespace rl
