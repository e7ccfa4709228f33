// Text drawing support: a TrueType font baked into GPU atlases, one per
// pixel size in use, and the layout of a text into glyph quads.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "backends/desktop/gl_api.h"
#include "platform/engine/math.h"
#include "platform/gui/text_metrics.h"

namespace rl {

struct GlyphQuad {
  Vec2 min, max;      // pixels, y up, from the text's top-left corner
  Vec2 uvMin, uvMax;
};

struct TextLayout {
  std::vector<GlyphQuad> quads;
  Vec2 size{0, 0};  // width of the widest line, height of all lines
  GLuint texture = 0;
};

class FontAtlas {
 public:
  // No font (an unreadable file) lays out nothing; `ok()` says which.
  explicit FontAtlas(const std::string& fontFile);
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  bool ok() const { return !m_data.empty(); }
  // Lines split at '\n'; UTF-8 beyond Latin-1 shows as '?'.
  TextLayout layout(const std::string& text, int pixelSize);

 private:
  struct Face;
  Face& face(int pixelSize);

  std::vector<unsigned char> m_data;
  std::unordered_map<int, std::unique_ptr<Face>> m_faces;
};

}  // namespace rl
