#include "backends/desktop/gui_renderer.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "backends/desktop/font_atlas.h"
#include "backends/desktop/sprite_batch.h"
#include "backends/desktop/texture_cache.h"

namespace rl {

namespace {

// A screen texture's colour of 0.5 shows the picture as it is.
Color doubled(Color c) {
  return {std::min(1.0f, c.r * 2), std::min(1.0f, c.g * 2), std::min(1.0f, c.b * 2), std::min(1.0f, c.a * 2)};
}

}  // namespace

void GuiRenderer::picture(const GuiDraw& d, Color tint, float height) {
  // An invisible hotspot or a faded-out panel would still be blended over every pixel it spans.
  if (tint.a <= 0) return;
  const Rect& r = d.rect;
  Vec3 c[4];
  if (d.kind == GuiDraw::Kind::Immediate) {
    // GUI coordinates (top left, y down) under the draw's matrix, then to the screen's y up.
    const Vec2 gui[4] = {{r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}, {r.x, r.y}};
    for (int i = 0; i < 4; ++i) {
      const Vec4 p = d.matrix * Vec4(gui[i], 0, 1);
      c[i] = Vec3(p.x, height - p.y, 0);
    }
  } else {
    c[0] = Vec3(r.x, r.y, 0), c[1] = Vec3(r.x + r.width, r.y, 0);
    c[2] = Vec3(r.x + r.width, r.y + r.height, 0), c[3] = Vec3(r.x, r.y + r.height, 0);
  }
  const GLuint tex = d.texture ? m_textures.get(d.texture.name()) : m_textures.white();
  m_sprites.quad(tex, c, d.textureOffset, d.textureOffset + Vec2(1, 1), tint);
}

void GuiRenderer::text(const GuiDraw& d, Vec2 point, TextAnchor anchor) {
  if (d.color.a <= 0) return;
  const TextLayout layout = m_font.layout(d.text, textPixels(d.fontSize));
  if (layout.quads.empty()) return;
  const Vec2 topLeft = point + TextMetrics::anchoredTopLeft(anchor, layout.size);
  for (const GlyphQuad& q : layout.quads) {
    const Vec2 a = topLeft + q.min, b = topLeft + q.max;
    const Vec3 c[4] = {Vec3(a.x, a.y, 0), Vec3(b.x, a.y, 0), Vec3(b.x, b.y, 0), Vec3(a.x, b.y, 0)};
    m_sprites.quad(layout.texture, c, q.uvMin, q.uvMax, d.color);
  }
}

void GuiRenderer::draw(const GuiDrawList& list, int width, int height) {
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  m_sprites.begin(glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f));
  const float h = static_cast<float>(height);
  for (const GuiDraw& d : list) {
    switch (d.kind) {
      case GuiDraw::Kind::ScreenTexture:
        if (d.texture) picture(d, doubled(d.color), h);
        break;
      case GuiDraw::Kind::ScreenText: text(d, Vec2(d.rect.x, d.rect.y), d.anchor); break;
      case GuiDraw::Kind::Element:
        // A button or list without a picture of its own shows as a plain panel, faded with it.
        picture(d, d.texture ? d.color : Color{0.85f, 0.87f, 0.9f, 0.95f * d.color.a}, h);
        break;
      case GuiDraw::Kind::ElementText: text(d, TextMetrics::anchorIn(d.rect, d.anchor), d.anchor); break;
      case GuiDraw::Kind::Immediate: picture(d, d.color, h); break;
    }
  }
  m_sprites.flush();
  m_calls = m_sprites.drawCalls();
  glEnable(GL_DEPTH_TEST);
}

}  // namespace rl
