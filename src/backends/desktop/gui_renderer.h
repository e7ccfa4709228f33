// Draws the screen layer of a frame over the 3D picture, in the draw list's
// order: screen textures and texts by depth, the button-based elements,
// then the immediate-mode draws under their (possibly turned) matrix.
#pragma once

#include "engine/gui/gui_draw_list.h"

namespace rl {

class TextureCache;
class FontAtlas;
class SpriteBatch;

class GuiRenderer {
 public:
  GuiRenderer(TextureCache& textures, FontAtlas& font, SpriteBatch& sprites)
      : m_textures(textures), m_font(font), m_sprites(sprites) {}

  void draw(const GuiDrawList& list, int width, int height);
  int drawCalls() const { return m_calls; }

  // The pixel size a text of font size `fontSize` is drawn at (0: the default).
  static int textPixels(int fontSize) { return fontSize > 0 ? fontSize : 16; }

 private:
  void picture(const GuiDraw& d, Color tint, float height);
  void text(const GuiDraw& d, Vec2 anchorPoint, TextAnchor anchor);

  TextureCache& m_textures;
  FontAtlas& m_font;
  SpriteBatch& m_sprites;
  int m_calls = 0;
};

}  // namespace rl
