/*
 * Measures text from a built-in table of character widths and positions the resulting box by an
 * anchor. codepoints() reduces UTF-8 to values the table can hold, measure() adds them up line by
 * line, and fitting() scales one measurement to a box. The placing functions count y upwards, so a
 * box's top is its y plus its height.
 */
#include "platform/gui/text_metrics.h"

#include <algorithm>
#include <cmath>

namespace rl {

namespace {

// Advance widths of DejaVu Sans, code points 32 to 255, in thousandths of
// the pixel size; a line is one pixel size high.
constexpr short kAdvance[224] = {
    273, 344, 395, 720, 547, 816, 670, 236, 335, 335, 430, 720, 273, 310, 273, 289,  //
    547, 547, 547, 547, 547, 547, 547, 547, 547, 547, 289, 289, 720, 720, 720, 456,  //
    859, 588, 589, 600, 661, 543, 494, 666, 646, 253, 253, 563, 479, 741, 643, 676,  //
    518, 676, 597, 545, 525, 629, 588, 849, 589, 525, 589, 335, 289, 335, 720, 430,  //
    430, 526, 545, 472, 545, 529, 302, 545, 544, 239, 239, 497, 239, 837, 544, 526,  //
    545, 545, 353, 448, 337, 544, 508, 703, 508, 508, 451, 547, 289, 547, 720, 516,  //
    516, 516, 516, 516, 516, 516, 516, 516, 516, 516, 516, 516, 516, 516, 516, 516,  //
    516, 516, 516, 516, 516, 516, 516, 516, 516, 516, 516, 516, 516, 516, 516, 516,  //
    273, 344, 547, 547, 547, 547, 289, 430, 430, 859, 405, 526, 720, 310, 859, 430,  //
    430, 720, 344, 344, 430, 547, 547, 273, 430, 344, 405, 526, 833, 833, 833, 456,  //
    588, 588, 588, 588, 588, 588, 837, 600, 543, 543, 543, 543, 253, 253, 253, 253,  //
    666, 643, 676, 676, 676, 676, 676, 720, 676, 629, 629, 629, 629, 525, 520, 541,  //
    526, 526, 526, 526, 526, 526, 844, 472, 529, 529, 529, 529, 239, 239, 239, 239,  //
    526, 544, 526, 526, 526, 526, 526, 720, 526, 544, 544, 544, 544, 508, 545, 508,
};
}  // namespace

// Values are below 256, with '?' for the rest, which keeps the table index in measure() in range.
std::vector<int> TextMetrics::codepoints(const std::string& text) {
  std::vector<int> out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the sequence length; 0 marks a stray continuation byte or an
    // invalid lead.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > text.size()) {
      out.push_back('?');
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload. For C3 A9 it leaves 3, and 3 << 6 | 0x29 gives 233.
    int cp = len == 1 ? c : c & (0x7f >> len);
    bool good = true;
    for (int k = 1; k < len; ++k) {
      const unsigned char n = static_cast<unsigned char>(text[i + k]);
      good = good && (n >> 6) == 2;
      cp = cp << 6 | (n & 0x3f);
    }
    out.push_back(good && cp < 256 ? cp : '?');
    // After a broken sequence only the lead byte is skipped, so a plain letter behind it is still
    // read. A valid character above 255 is consumed whole and gives one '?'.
    i += good ? len : 1;
  }
  return out;
}

Vec2 TextMetrics::measure(const std::string& text, float pixelSize) {
  // Without this, empty text would count as one line high.
  if (text.empty()) return Vec2(0, 0);
  long widest = 0, line = 0;
  int lines = 1;
  for (int cp : codepoints(text)) {
    if (cp == '\n') {
      widest = std::max(widest, line);
      line = 0;
      ++lines;
    } else if (cp >= 32) {
      // Other control characters add no width. "Hi" is 646 + 239 = 885, or 17.7 pixels at size 20.
      line += kAdvance[cp - 32];
    }
  }
  // The last line has no newline to close it.
  widest = std::max(widest, line);
  return Vec2(static_cast<float>(widest) * pixelSize / 1000.0f, static_cast<float>(lines) * pixelSize);
}

int TextMetrics::fitting(const std::string& text, int wanted, Vec2 box) {
  // Width and height grow in proportion to the size, so one measurement at size 1 is enough: a
  // unit width of 10 in a box 200 wide allows 20.
  const Vec2 unit = measure(text, 1);
  float size = static_cast<float>(wanted);
  if (unit.x > 0) size = std::min(size, box.x / unit.x);
  if (unit.y > 0) size = std::min(size, box.y / unit.y);
  // Rounding down keeps the text inside the box, except that the result is at least 1 however
  // small the box is.
  return std::max(1, static_cast<int>(std::floor(size)));
}

Vec2 TextMetrics::anchoredTopLeft(TextAnchor anchor, Vec2 size) {
  const int i = static_cast<int>(anchor);
  const float column = static_cast<float>(i % 3), row = static_cast<float>(i / 3);  // 0 left/upper .. 2 right/lower
  // The offset from the anchor point to the top left corner: a centred 100 x 20 box gives (-50,
  // 10).
  return Vec2(-size.x * column / 2, size.y * row / 2);
}

Vec2 TextMetrics::anchorIn(const Rect& r, TextAnchor a) {
  const int i = static_cast<int>(a);
  return Vec2(r.x + r.width * static_cast<float>(i % 3) / 2, r.y + r.height - r.height * static_cast<float>(i / 3) / 2);
}

Rect TextMetrics::placed(Vec2 point, TextAnchor anchor, Vec2 size) {
  const Vec2 topLeft = point + anchoredTopLeft(anchor, size);
  // A Rect starts at its bottom edge, hence the height taken off the top.
  return Rect{topLeft.x, topLeft.y - size.y, size.x, size.y};
}

}  // namespace rl
