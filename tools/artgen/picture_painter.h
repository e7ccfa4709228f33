// Paints one generated picture in the style its entry declares, at its
// declared size times the painter's scale (pixels per design pixel).
#pragma once

#include "canvas.h"
#include "picture_spec.h"

namespace artgen {

class Font;

class PicturePainter {
 public:
  // `bold` is used for titles and labels; either font may be null (no words then).
  PicturePainter(const Font* regular, const Font* bold, float scale = 1)
      : m_regular(regular), m_bold(bold ? bold : regular), m_scale(scale > 0 ? scale : 1) {}
  Canvas paint(const PictureSpec& s) const;

 private:
  void button(Canvas& c, const PictureSpec& s) const;
  void icon(Canvas& c, const PictureSpec& s) const;
  void banner(Canvas& c, const PictureSpec& s) const;
  void panel(Canvas& c, const PictureSpec& s) const;
  void bar(Canvas& c, const PictureSpec& s) const;
  void vehicle(Canvas& c, const PictureSpec& s) const;
  void board(Canvas& c, const PictureSpec& s) const;
  void backdrop(Canvas& c, const PictureSpec& s) const;

  const Font* m_regular;
  const Font* m_bold;
  float m_scale;
};

}  // namespace artgen
