// The size a text takes on screen, as the game's font (DejaVu Sans) draws
// it: for placing texts against their anchors, shrinking a text to fit its
// box, and reading back where texts stand. The same on every backend.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/gui/text_anchor.h"

namespace rl {

struct TextMetrics {
  // Font size of a text with none set.
  static constexpr int kDefaultPixels = 16;
  // Width of the widest line and height of all lines, in pixels; lines
  // split at '\n'.
  static Vec2 measure(const std::string& text, float pixelSize);
  // The largest pixel size up to `wanted` at which the text fits in `box`
  // (at least 1).
  static int fitting(const std::string& text, int wanted, Vec2 box);
  // Code points of a UTF-8 text, each beyond Latin-1 (or malformed) as '?'.
  static std::vector<int> codepoints(const std::string& text);
  // Where the top-left corner of a text of `size` (y up) goes, relative to
  // the point it is anchored at.
  static Vec2 anchoredTopLeft(TextAnchor anchor, Vec2 size);
  // The point of a rectangle (y up) that an anchor names.
  static Vec2 anchorIn(const Rect& r, TextAnchor anchor);
  // The rectangle (y up) a text of `size` covers when anchored at `point`.
  static Rect placed(Vec2 point, TextAnchor anchor, Vec2 size);
};

}  // namespace rl
