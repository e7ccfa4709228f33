/*
 * Reads a TrueType file into memory and measures or rasterises single lines of text through
 * stb_truetype. Measuring and rendering repeat the same scale, advance and kerning sums, and
 * rendering sizes its bitmap from the measured width, so a change to spacing belongs in both. Text
 * is walked byte by byte, each byte serving as one code point from 0 to 255.
 */
#include "font.h"

#include "engine/file_text.h"

#include <cmath>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace artgen {

// stb_truetype keeps a pointer to the file bytes inside info, so data must outlive info and must
// not be resized or reassigned once info is set up.
struct Font::Impl {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
};

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
Font::~Font() = default;

std::unique_ptr<Font> Font::load(const std::string& path) {
  const std::optional<std::string> bytes = rl::readWholeFile(path);
  if (!bytes) return nullptr;
  // Plain new, since make_unique cannot reach the private constructor.
  std::unique_ptr<Font> f(new Font());
  f->m_impl = std::make_unique<Impl>();
  f->m_impl->data.assign(bytes->begin(), bytes->end());
  // The empty test comes first, so stb_truetype is not handed a buffer without bytes.
  if (f->m_impl->data.empty() ||
      !stbtt_InitFont(&f->m_impl->info, f->m_impl->data.data(), stbtt_GetFontOffsetForIndex(f->m_impl->data.data(), 0)))
    return nullptr;
  return f;
}

float Font::measure(const std::string& text, float pixelHeight) const {
  const float scale = stbtt_ScaleForPixelHeight(&m_impl->info, pixelHeight);
  float x = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    int advance = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&m_impl->info, static_cast<unsigned char>(text[i]), &advance, &lsb);
    x += advance * scale;
    // Kerning belongs to a pair, so the last character adds none.
    if (i + 1 < text.size())
      x += scale * stbtt_GetCodepointKernAdvance(&m_impl->info, static_cast<unsigned char>(text[i]),
                                                 static_cast<unsigned char>(text[i + 1]));
  }
  return x;
}

Font::Bitmap Font::render(const std::string& text, float pixelHeight) const {
  const float scale = stbtt_ScaleForPixelHeight(&m_impl->info, pixelHeight);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&m_impl->info, &ascent, &descent, &gap);
  Bitmap b;
  // One spare pixel on each side: a measured width of 40.3 gives 41 + 2 = 43 columns. Descent is
  // negative in font units, so subtracting it below adds the part under the baseline.
  b.width = static_cast<int>(std::ceil(measure(text, pixelHeight))) + 2;
  b.height = static_cast<int>(std::ceil((ascent - descent) * scale)) + 2;
  b.coverage.assign(static_cast<size_t>(b.width) * b.height, 0.0f);
  const int baseline = static_cast<int>(std::round(ascent * scale));
  float x = 1;
  for (size_t i = 0; i < text.size(); ++i) {
    const int cp = static_cast<unsigned char>(text[i]);
    int advance = 0, lsb = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointHMetrics(&m_impl->info, cp, &advance, &lsb);
    stbtt_GetCodepointBitmapBox(&m_impl->info, cp, scale, scale, &x0, &y0, &x1, &y1);
    const int gw = x1 - x0, gh = y1 - y0;
    // A space has an empty box: it draws nothing but still moves the pen.
    if (gw > 0 && gh > 0) {
      std::vector<unsigned char> glyph(static_cast<size_t>(gw) * gh);
      stbtt_MakeCodepointBitmap(&m_impl->info, glyph.data(), gw, gh, gw, scale, scale, cp);
      // Only the drawing position is rounded; x keeps its fraction, so rounding errors do not add
      // up along the line. y0 is negative above the baseline, and the 1 is the top margin.
      const int ox = static_cast<int>(std::round(x)) + x0, oy = baseline + y0 + 1;
      for (int gy = 0; gy < gh; ++gy)
        for (int gx = 0; gx < gw; ++gx) {
          const int px = ox + gx, py = oy + gy;
          // Glyphs may reach beyond their advance width, so what falls outside the bitmap is cut
          // off.
          if (px < 0 || py < 0 || px >= b.width || py >= b.height) continue;
          float& cov = b.coverage[static_cast<size_t>(py) * b.width + px];
          // Neighbours can share pixels after kerning, so coverage adds up and stops at 1.
          cov = std::min(1.0f, cov + glyph[static_cast<size_t>(gy) * gw + gx] / 255.0f);
        }
    }
    x += advance * scale;
    if (i + 1 < text.size())
      x += scale * stbtt_GetCodepointKernAdvance(&m_impl->info, cp, static_cast<unsigned char>(text[i + 1]));
  }
  return b;
}

}  // namespace artgen
