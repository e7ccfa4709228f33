// An RGBA picture in memory with the few drawing operations the generated
// art needs: filled shapes with soft edges, gradients and text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};

struct Point {
  float x = 0, y = 0;
};

class Font;

class Canvas {
 public:
  // `unit`: canvas pixels per design pixel of the picture (painted larger for large screens).
  Canvas(int width, int height, float unit = 1);

  int width() const { return m_width; }
  int height() const { return m_height; }
  // The thinnest stroke and the other fixed sizes a painter uses are this many pixels each.
  float unit() const { return m_unit; }
  Rgba pixel(int x, int y) const;
  // Rows top to bottom, 4 bytes a pixel.
  std::vector<uint8_t> bytes() const;

  void clear(Rgba c);
  // A vertical gradient from `top` to `bottom` inside a rounded rectangle.
  void roundedRect(float x, float y, float w, float h, float radius, Rgba top, Rgba bottom);
  void roundedRect(float x, float y, float w, float h, float radius, Rgba c) { roundedRect(x, y, w, h, radius, c, c); }
  void circle(float cx, float cy, float radius, Rgba c);
  void ring(float cx, float cy, float outer, float inner, Rgba c);
  void polygon(const std::vector<Point>& points, Rgba c);
  // A thick line with round ends.
  void line(Point a, Point b, float width, Rgba c);
  // Text centred on (cx, cy), shrunk to fit `maxWidth`; nothing without a font.
  void text(const Font* font, const std::string& s, float cx, float cy, float pixelHeight, float maxWidth, Rgba c);
  // The same with a fill running from `top` to `bottom` and an outline `outlineWidth` pixels wide.
  void text(const Font* font, const std::string& s, float cx, float cy, float pixelHeight, float maxWidth, Rgba top,
            Rgba bottom, Rgba outline, float outlineWidth);

 private:
  // Blends colour c with coverage 0..1 into the pixel.
  void blend(int x, int y, Rgba c, float coverage);
  template <class Inside>
  void fillBy(float x0, float y0, float x1, float y1, Inside&& coverageAt);

  int m_width, m_height;
  float m_unit;
  std::vector<Rgba> m_pixels;
};

}  // namespace artgen
