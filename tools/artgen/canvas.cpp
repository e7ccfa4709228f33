/*
 * Draws shapes and text into an array of float pixels with straight alpha. Each shape works out
 * how much of a pixel it covers, from 0 to 1, and `blend` lays its colour over what is there, so
 * the order of calls is the order of layers. Rectangles, circles, rings and lines give `fillBy` a
 * bounding box and get back pixel centres to measure distances from. Polygons count samples row by
 * row, and text takes its coverage from the font. `bytes` converts the result to 8 bits a channel.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

#include "font.h"

namespace artgen {

namespace {
float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// Coverage from a signed distance (negative inside), one pixel of soft edge.
float edge(float distance) { return clamp01(0.5f - distance); }
}  // namespace

// Negative sizes give an empty picture. The pixel count reads `m_width` and `m_height`, which
// works because they are declared before `m_pixels`.
Canvas::Canvas(int width, int height, float unit)
    : m_width(std::max(0, width)), m_height(std::max(0, height)), m_unit(unit > 0 ? unit : 1),
      m_pixels(static_cast<size_t>(m_width) * m_height, Rgba{0, 0, 0, 0}) {}

// Both coordinates must lie inside the picture, as they index the array directly.
Rgba Canvas::pixel(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }

std::vector<uint8_t> Canvas::bytes() const {
  std::vector<uint8_t> out(m_pixels.size() * 4);
  // Clamped first so the cast stays in range; 0.5 becomes 127.5 and rounds to 128.
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); };
  for (size_t i = 0; i < m_pixels.size(); ++i) {
    out[i * 4 + 0] = byte(m_pixels[i].r);
    out[i * 4 + 1] = byte(m_pixels[i].g);
    out[i * 4 + 2] = byte(m_pixels[i].b);
    out[i * 4 + 3] = byte(m_pixels[i].a);
  }
  return out;
}

void Canvas::clear(Rgba c) { std::fill(m_pixels.begin(), m_pixels.end(), c); }

void Canvas::blend(int x, int y, Rgba c, float coverage) {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
  const float a = clamp01(c.a * coverage);
  if (a <= 0) return;
  Rgba& d = m_pixels[static_cast<size_t>(y) * m_width + x];
  // Straight-alpha "over".
  const float outA = a + d.a * (1 - a);
  if (outA <= 0) return;
  // Dividing by the new alpha keeps the colour straight. Half-covered white over opaque black
  // gives 0.5 with alpha 1; over an empty pixel it gives pure white with alpha 0.5.
  d.r = (c.r * a + d.r * d.a * (1 - a)) / outA;
  d.g = (c.g * a + d.g * d.a * (1 - a)) / outA;
  d.b = (c.b * a + d.b * d.a * (1 - a)) / outA;
  d.a = outA;
}

template <class Inside>
void Canvas::fillBy(float x0, float y0, float x1, float y1, Inside&& coverageAt) {
  // The box grows by at least one pixel, as a soft edge reaches half a pixel beyond the shape, and
  // is cut to the picture.
  const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  const int ix1 = std::min(m_width - 1, static_cast<int>(std::ceil(x1)) + 1);
  const int iy1 = std::min(m_height - 1, static_cast<int>(std::ceil(y1)) + 1);
  for (int y = iy0; y <= iy1; ++y)
    for (int x = ix0; x <= ix1; ++x) coverageAt(x, y, x + 0.5f, y + 0.5f);
}

void Canvas::roundedRect(float x, float y, float w, float h, float radius, Rgba top, Rgba bottom) {
  radius = std::min({radius, w / 2, h / 2});
  const float cx = x + w / 2, cy = y + h / 2, hx = w / 2 - radius, hy = h / 2 - radius;
  fillBy(x, y, x + w, y + h, [&](int px, int py, float fx, float fy) {
    // Distances are taken from an inner box shrunk by the radius. For a 20 by 10 box at the origin
    // with radius 2, the centre (19.5, 5) gives qx 1.5 and qy -3, so `outside` is 1.5, which is
    // 0.5 inside the edge, and the pixel is fully covered.
    const float qx = std::fabs(fx - cx) - hx, qy = std::fabs(fy - cy) - hy;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f);
    const float t = h > 0 ? clamp01((fy - y) / h) : 0;
    const Rgba c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
                 top.a + (bottom.a - top.a) * t};
    blend(px, py, c, edge(outside - radius));
  });
}

void Canvas::circle(float cx, float cy, float radius, Rgba c) {
  fillBy(cx - radius, cy - radius, cx + radius, cy + radius,
         [&](int px, int py, float fx, float fy) { blend(px, py, c, edge(std::hypot(fx - cx, fy - cy) - radius)); });
}

void Canvas::ring(float cx, float cy, float outer, float inner, Rgba c) {
  fillBy(cx - outer, cy - outer, cx + outer, cy + outer, [&](int px, int py, float fx, float fy) {
    const float d = std::hypot(fx - cx, fy - cy);
    blend(px, py, c, std::min(edge(d - outer), edge(inner - d)));
  });
}

void Canvas::polygon(const std::vector<Point>& pts, Rgba c) {
  if (pts.size() < 3) return;
  float y0 = pts[0].y, y1 = y0;
  for (const Point& p : pts) y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  const int iy0 = std::max(0, static_cast<int>(std::floor(y0))), iy1 = std::min(m_height - 1, static_cast<int>(std::ceil(y1)));
  // Four sub-rows a pixel row; on each the even-odd spans between edge crossings add a
  // quarter of a row's coverage, counted at four sub-columns a pixel.
  std::vector<float> coverage(static_cast<size_t>(m_width));
  std::vector<float> crossings;
  for (int y = iy0; y <= iy1; ++y) {
    std::fill(coverage.begin(), coverage.end(), 0.0f);
    int touched0 = m_width, touched1 = -1;
    for (int sy = 0; sy < 4; ++sy) {
      const float fy = y + (sy + 0.5f) / 4;
      crossings.clear();
      // An edge counts when its ends lie on different sides of the sub-row. A level edge is
      // therefore skipped, which also avoids a division by zero, and a corner where the outline
      // passes through the sub-row counts once.
      for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
        if ((pts[i].y > fy) != (pts[j].y > fy))
          crossings.push_back((pts[j].x - pts[i].x) * (fy - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x);
      std::sort(crossings.begin(), crossings.end());
      for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
        const float a = crossings[k], b = crossings[k + 1];
        const int x0 = std::max(0, static_cast<int>(std::floor(a))), x1 = std::min(m_width - 1, static_cast<int>(std::floor(b)));
        for (int x = x0; x <= x1; ++x) {
          int inside = 0;
          for (int sx = 0; sx < 4; ++sx) {
            const float fx = x + (sx + 0.5f) / 4;
            inside += fx >= a && fx < b;
          }
          // One sample is a sixteenth, so a span over half the pixel in all four sub-rows gives 4
          // * 2 / 16 = 0.5.
          coverage[static_cast<size_t>(x)] += inside / 16.0f;
        }
        touched0 = std::min(touched0, x0), touched1 = std::max(touched1, x1);
      }
    }
    // The row is blended once, after the sum; four separate blends of a quarter would reach only
    // about 0.68 on an empty pixel.
    for (int x = touched0; x <= touched1; ++x)
      if (coverage[static_cast<size_t>(x)] > 0) blend(x, y, c, coverage[static_cast<size_t>(x)]);
  }
}

void Canvas::line(Point a, Point b, float width, Rgba c) {
  const float r = width / 2;
  const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  fillBy(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r,
         [&](int px, int py, float fx, float fy) {
           // Nearest point of the segment; the clamp makes the ends round, and equal end points
           // give a dot.
           const float t = len2 > 0 ? clamp01(((fx - a.x) * dx + (fy - a.y) * dy) / len2) : 0;
           blend(px, py, c, edge(std::hypot(fx - (a.x + t * dx), fy - (a.y + t * dy)) - r));
         });
}

void Canvas::text(const Font* font, const std::string& s, float cx, float cy, float pixelHeight, float maxWidth,
                  Rgba c) {
  text(font, s, cx, cy, pixelHeight, maxWidth, c, c, c, 0);
}

void Canvas::text(const Font* font, const std::string& s, float cx, float cy, float pixelHeight, float maxWidth,
                  Rgba top, Rgba bottom, Rgba outline, float outlineWidth) {
  if (!font || s.empty() || pixelHeight < 2) return;
  const float w = font->measure(s, pixelHeight) + 2 * outlineWidth;
  if (w > maxWidth && w > 0) {
    // Glyphs and outline shrink together: 200 pixels in all with a limit of 100 halve both.
    const float k = maxWidth / w;
    pixelHeight *= k;
    outlineWidth *= k;
  }
  const Font::Bitmap b = font->render(s, pixelHeight);
  const int ox = static_cast<int>(std::round(cx - b.width / 2.0f));
  const int oy = static_cast<int>(std::round(cy - b.height / 2.0f));
  auto at = [&](int x, int y) {
    return x < 0 || y < 0 || x >= b.width || y >= b.height ? 0.0f : b.coverage[static_cast<size_t>(y) * b.width + x];
  };
  if (outlineWidth > 0.5f) {
    // The outline is the glyphs grown by the width: the most coverage within that distance.
    const int r = static_cast<int>(std::ceil(outlineWidth));
    for (int y = -r; y < b.height + r; ++y)
      for (int x = -r; x < b.width + r; ++x) {
        float best = 0;
        for (int dy = -r; dy <= r && best < 1; ++dy)
          for (int dx = -r; dx <= r; ++dx) {
            const float d = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
            if (d > outlineWidth + 0.5f) continue;
            // The weight is 1 up to half a pixel short of the width and fades to 0 half a pixel
            // beyond it.
            best = std::max(best, at(x + dx, y + dy) * clamp01(outlineWidth + 0.5f - d));
          }
        blend(ox + x, oy + y, outline, best);
      }
  }
  // The fill comes after the outline, which also lies under the glyphs themselves.
  for (int y = 0; y < b.height; ++y) {
    const float t = b.height > 1 ? static_cast<float>(y) / (b.height - 1) : 0;
    const Rgba c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
                 top.a + (bottom.a - top.a) * t};
    for (int x = 0; x < b.width; ++x) blend(ox + x, oy + y, c, at(x, y));
  }
}

}  // namespace artgen
