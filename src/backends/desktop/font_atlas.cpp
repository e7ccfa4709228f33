/*
 * Bakes one TrueType font into coverage textures and turns strings into textured quads measured
 * from the text's top-left corner. The constructor loads and checks the font bytes; without them
 * layout() returns an empty result. Otherwise layout() rounds the requested size to a baked one,
 * has face() create or reuse that atlas, and scales the quads back to the requested size. Baking
 * an atlas and destroying one issue GL calls, so both need the GL context to be current.
 */
#include "backends/desktop/font_atlas.h"

#include "engine/file_text.h"

#include <algorithm>
#include <cmath>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace rl {

namespace {
constexpr int kFirst = 32, kCount = 224;  // space to the end of Latin-1
}

struct FontAtlas::Face {
  GLuint texture = 0;
  int side = 0;
  float ascent = 0, lineHeight = 0;
  stbtt_packedchar chars[kCount]{};
  ~Face() {
    if (texture) glDeleteTextures(1, &texture);
  }
};

FontAtlas::FontAtlas(const std::string& fontFile) {
  if (const auto bytes = readWholeFile(fontFile, file_caps::kFont)) m_data.assign(bytes->begin(), bytes->end());
  stbtt_fontinfo info{};
  // Bytes that stb rejects are cleared, which makes ok() false and keeps layout() from reaching
  // face() with unusable data.
  if (!m_data.empty() && !stbtt_InitFont(&info, m_data.data(), stbtt_GetFontOffsetForIndex(m_data.data(), 0)))
    m_data.clear();
}

// Defined here because destroying the map's unique_ptr values needs the complete Face type.
FontAtlas::~FontAtlas() = default;

FontAtlas::Face& FontAtlas::face(int pixelSize) {
  auto& slot = m_faces[pixelSize];
  if (slot) return *slot;
  slot = std::make_unique<Face>();
  Face& f = *slot;
  f.side = pixelSize <= 20 ? 256 : pixelSize <= 40 ? 512 : pixelSize <= 80 ? 1024 : 2048;
  std::vector<unsigned char> alpha(static_cast<size_t>(f.side) * f.side);
  stbtt_pack_context pc{};
  stbtt_PackBegin(&pc, alpha.data(), f.side, f.side, 0, 1, nullptr);
  // Sizes below 24 are baked at twice the horizontal resolution, which keeps small glyphs smooth
  // at fractional pen positions.
  stbtt_PackSetOversampling(&pc, pixelSize < 24 ? 2 : 1, 1);
  stbtt_PackFontRange(&pc, m_data.data(), 0, static_cast<float>(pixelSize), kFirst, kCount, f.chars);
  stbtt_PackEnd(&pc);
  stbtt_fontinfo info{};
  stbtt_InitFont(&info, m_data.data(), stbtt_GetFontOffsetForIndex(m_data.data(), 0));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixelSize));
  f.ascent = ascent * scale;
  // stb reports descent as a negative number, so subtracting it adds to the height.
  f.lineHeight = (ascent - descent + gap) * scale;
  // White with coverage as alpha: one texture format for every draw.
  std::vector<unsigned char> rgba(alpha.size() * 4);
  for (size_t i = 0; i < alpha.size(); ++i) {
    rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
    rgba[i * 4 + 3] = alpha[i];
  }
  glGenTextures(1, &f.texture);
  glBindTexture(GL_TEXTURE_2D, f.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, f.side, f.side, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return f;
}

TextLayout FontAtlas::layout(const std::string& text, int pixelSize) {
  TextLayout out;
  if (!ok() || text.empty()) return out;
  pixelSize = std::clamp(pixelSize, 4, 160);
  // Few atlases: sizes are rounded to steps that grow with the size.
  const int step = pixelSize < 24 ? 1 : pixelSize < 64 ? 4 : 16;
  // Rounds to the nearest step: 30 has step 4 and gives (30 + 2) / 4 * 4 = 32, and k = 30 / 32
  // then shrinks the quads to the asked size.
  const int baked = (pixelSize + step / 2) / step * step;
  Face& f = face(baked);
  const float k = static_cast<float>(pixelSize) / baked;
  out.texture = f.texture;
  float x = 0, y = f.ascent;  // pen, y down from the top
  int lines = 1;
  for (int cp : TextMetrics::codepoints(text)) {
    if (cp == '\n') {
      x = 0;
      y += f.lineHeight;
      ++lines;
      continue;
    }
    if (cp < kFirst) continue;
    stbtt_aligned_quad q;
    // Moves the pen x on in baked pixels; codepoints() must return nothing above 255, the last of
    // the 224 baked characters.
    stbtt_GetPackedQuad(f.chars, f.side, f.side, cp - kFirst, &x, &y, &q, 0);
    // The atlas keeps stb's rows (t down); positions turn to y up from the top.
    out.quads.push_back({Vec2(q.x0 * k, -q.y1 * k), Vec2(q.x1 * k, -q.y0 * k), Vec2(q.s0, q.t1), Vec2(q.s1, q.t0)});
    out.size.x = std::max(out.size.x, x * k);
  }
  out.size.y = lines * f.lineHeight * k;
  return out;
}

}  // namespace rl
