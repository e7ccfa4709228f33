// Paints one generated picture at its size in the style its entry declares.
#pragma once

#include "canvas.h"
#include "picture_spec.h"

namespace artgen {

class Font;

class PicturePainter {
 public:
  // `bold` is used for titles and labels; either font may be null (no words then).
  PicturePainter(const Font* regular, const Font* bold) : m_regular(regular), m_bold(bold ? bold : regular) {}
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
};

}  // namespace artgen
