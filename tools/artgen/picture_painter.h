// Paints a generated picture of a given size in the look its name asks for.
#pragma once

#include <string>

#include "canvas.h"
#include "picture_style.h"

namespace artgen {

class Font;

class PicturePainter {
 public:
  explicit PicturePainter(const Font* font) : m_font(font) {}
  Canvas paint(const std::string& name, int width, int height) const;

 private:
  void button(Canvas& c, const PictureStyle& s) const;
  void pedal(Canvas& c, const PictureStyle& s) const;
  void handBrake(Canvas& c, const PictureStyle& s) const;
  void wheel(Canvas& c) const;
  void finger(Canvas& c) const;
  void logo(Canvas& c) const;
  void flipbook(Canvas& c, const PictureStyle& s) const;
  void panel(Canvas& c, const PictureStyle& s) const;
  void bar(Canvas& c, const PictureStyle& s) const;
  void plain(Canvas& c, const PictureStyle& s) const;
  // An icon drawn into the square of side `size` centred on (cx, cy).
  void icon(Canvas& c, const std::string& word, float cx, float cy, float size, Rgba ink, bool off) const;

  const Font* m_font;
};

}  // namespace artgen
