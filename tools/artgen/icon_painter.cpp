/*
 * Draws one icon by matching its name in paintIcon and filling polygons, circles, boxes and thick
 * lines on the Canvas. Positions are fractions of r, half the icon's side, added to the centre; y
 * grows downward, so cy - r * 0.8f is near the top. Angles start at the top and run clockwise.
 * Windows, keyholes and the like are painted over the body in a second colour, so the order of
 * calls within a branch matters. The strike for a switched-off icon comes last, over everything.
 */
#include "icon_painter.h"

#include <cmath>
#include <vector>

namespace artgen {

namespace {

constexpr float kPi = 3.14159265f;

// Walks clockwise through points * 2 corners, outer and inner in turn. With 5 points the corners
// are 36 degrees apart, and corner 0 is the tip straight above the centre unless `turn` moves it.
std::vector<Point> star(float cx, float cy, float outer, float inner, int points, float turn = 0) {
  std::vector<Point> p;
  for (int i = 0; i < points * 2; ++i) {
    const float a = turn + kPi * i / points;
    const float r = i % 2 ? inner : outer;
    p.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
  }
  return p;
}

// Points of an arrow pointing up in a unit square, turned by `turn` and scaled by r about (cx, cy).
std::vector<Point> turned(std::vector<Point> p, float cx, float cy, float r, float turn) {
  for (Point& q : p) {
    // Both scaled coordinates are taken before q is overwritten, because each new coordinate needs
    // both old ones. With y downward a positive turn is clockwise: (0, -1) turned by kPi / 2 lands
    // at (r, 0), pointing right.
    const float x = q.x * r, y = q.y * r;
    q = {cx + x * std::cos(turn) - y * std::sin(turn), cy + x * std::sin(turn) + y * std::cos(turn)};
  }
  return p;
}

void arrow(Canvas& c, float cx, float cy, float r, float turn, Rgba ink) {
  c.polygon(turned({{0, -0.9f}, {0.8f, 0}, {0.32f, 0}, {0.32f, 0.85f}, {-0.32f, 0.85f}, {-0.32f, 0}, {-0.8f, 0}}, cx,
                   cy, r, turn),
            ink);
}

// The corner at (0, -0.2) cuts into the shape from below, so the outline is concave and its
// corners must stay in this order.
void chevron(Canvas& c, float cx, float cy, float r, float turn, Rgba ink) {
  c.polygon(turned({{0, -0.75f}, {0.75f, 0.1f}, {0.5f, 0.35f}, {0, -0.2f}, {-0.5f, 0.35f}, {-0.75f, 0.1f}}, cx, cy, r,
                   turn),
            ink);
}

// A curved arrow round the centre, the way "again" reads.
void circleArrow(Canvas& c, float cx, float cy, float r, float t, Rgba ink) {
  const float rr = r * 0.68f;
  for (int i = 0; i < 28; ++i) {
    // The arc starts 63 degrees left of the top and runs 288 degrees clockwise, leaving a 72
    // degree gap. Neighbouring strokes share an end point, and their round ends hide the joints.
    const float a0 = -kPi * 0.35f + i * (1.6f * kPi) / 28, a1 = a0 + 1.6f * kPi / 28;
    c.line({cx + rr * std::sin(a0), cy - rr * std::cos(a0)}, {cx + rr * std::sin(a1), cy - rr * std::cos(a1)}, t, ink);
  }
  // Must equal the arc's start angle above, or the arrowhead comes away from the stroke.
  const float a = -kPi * 0.35f;
  const Point tip{cx + rr * std::sin(a), cy - rr * std::cos(a)};
  c.polygon({{tip.x + r * 0.42f, tip.y - r * 0.2f}, {tip.x - r * 0.05f, tip.y - r * 0.5f}, {tip.x - r * 0.1f, tip.y + r * 0.2f}},
            ink);
}

// Spans r to each side and 0.62 r above and below the centre, so callers can place it by those
// bounds. The cabin reaches 0.05 r into the body to leave no seam.
void carSide(Canvas& c, float cx, float cy, float r, Rgba ink, Rgba hole) {
  c.roundedRect(cx - r, cy - r * 0.2f, r * 2, r * 0.55f, r * 0.18f, ink);
  c.polygon({{cx - r * 0.62f, cy - r * 0.15f}, {cx - r * 0.35f, cy - r * 0.62f}, {cx + r * 0.3f, cy - r * 0.62f},
             {cx + r * 0.62f, cy - r * 0.15f}},
            ink);
  c.polygon({{cx - r * 0.45f, cy - r * 0.2f}, {cx - r * 0.28f, cy - r * 0.5f}, {cx - r * 0.04f, cy - r * 0.5f},
             {cx - r * 0.04f, cy - r * 0.2f}},
            hole);
  c.polygon({{cx + r * 0.04f, cy - r * 0.2f}, {cx + r * 0.04f, cy - r * 0.5f}, {cx + r * 0.25f, cy - r * 0.5f},
             {cx + r * 0.45f, cy - r * 0.2f}},
            hole);
  for (float x : {-0.55f, 0.55f}) {
    // The larger disc goes first and the wheel on top of it, which leaves a ring 0.07 r wide that
    // separates wheel from body.
    c.circle(cx + r * x, cy + r * 0.35f, r * 0.27f, hole);
    c.circle(cx + r * x, cy + r * 0.35f, r * 0.2f, ink);
  }
}

}  // namespace

void paintIcon(Canvas& c, const std::string& name, float cx, float cy, float size, Rgba ink, bool off) {
  // Strokes are 11% of the side but at least 1.5 design pixels: a side of 64 gives 7.04, while a
  // side of 10 gives 1.5 at unit 1 rather than 1.1.
  const float r = size / 2, t = std::max(1.5f * c.unit(), size * 0.11f);
  // Nothing is cut out of the canvas: a hole is the ink at a quarter of its brightness and the
  // same alpha, painted on top.
  const Rgba hole{ink.r * 0.25f, ink.g * 0.25f, ink.b * 0.25f, ink.a};
  const Rgba clear{0, 0, 0, 0.35f};
  if (name == "play") {
    // The tip reaches further from the centre than the flat side, which keeps the triangle's
    // centre of mass within 0.04 r of cx.
    c.polygon({{cx - r * 0.45f, cy - r * 0.8f}, {cx + r * 0.8f, cy}, {cx - r * 0.45f, cy + r * 0.8f}}, ink);
  } else if (name == "pause") {
    c.roundedRect(cx - r * 0.6f, cy - r * 0.75f, r * 0.42f, r * 1.5f, r * 0.1f, ink);
    c.roundedRect(cx + r * 0.18f, cy - r * 0.75f, r * 0.42f, r * 1.5f, r * 0.1f, ink);
  } else if (name == "home") {
    c.polygon({{cx, cy - r * 0.9f}, {cx + r * 0.95f, cy - r * 0.05f}, {cx - r * 0.95f, cy - r * 0.05f}}, ink);
    // The walls start 0.1 r above the roof's lower edge, so the soft edges of the two shapes do
    // not show a line between them.
    c.roundedRect(cx - r * 0.65f, cy - r * 0.15f, r * 1.3f, r * 0.95f, r * 0.06f, ink);
    c.roundedRect(cx - r * 0.18f, cy + r * 0.3f, r * 0.36f, r * 0.5f, r * 0.05f, hole);
  } else if (name == "back" || name == "left") {
    (name == "left" ? chevron : arrow)(c, cx, cy, r, -kPi / 2, ink);
  } else if (name == "next" || name == "right") {
    (name == "right" ? chevron : arrow)(c, cx, cy, r, kPi / 2, ink);
  } else if (name == "retry" || name == "reset") {
    circleArrow(c, cx, cy, r, t * 1.2f, ink);
  } else if (name == "retry-start") {
    circleArrow(c, cx, cy, r, t * 1.2f, ink);
    c.line({cx - r * 0.12f, cy - r * 0.3f}, {cx - r * 0.12f, cy + r * 0.3f}, t * 0.6f, ink);
    c.polygon({{cx - r * 0.12f, cy - r * 0.32f}, {cx + r * 0.3f, cy - r * 0.18f}, {cx - r * 0.12f, cy - r * 0.02f}}, ink);
  } else if (name == "more") {
    // The low bit of i picks the column and i / 2 the row; tiles run from -0.78 r to -0.08 r and
    // from 0.08 r to 0.78 r.
    for (int i = 0; i < 4; ++i)
      c.roundedRect(cx + (i % 2 ? r * 0.08f : -r * 0.78f), cy + (i / 2 ? r * 0.08f : -r * 0.78f), r * 0.7f, r * 0.7f,
                    r * 0.16f, ink);
  } else if (name == "share") {
    // Three nodes joined: one passed on to two.
    const Point from{cx - r * 0.5f, cy}, up{cx + r * 0.5f, cy - r * 0.55f}, down{cx + r * 0.5f, cy + r * 0.55f};
    c.line(from, up, t * 0.8f, ink);
    c.line(from, down, t * 0.8f, ink);
    for (const Point& p : {from, up, down}) c.circle(p.x, p.y, r * 0.28f, ink);
  } else if (name == "sound") {
    c.polygon({{cx - r * 0.85f, cy - r * 0.28f}, {cx - r * 0.4f, cy - r * 0.28f}, {cx + r * 0.05f, cy - r * 0.75f},
               {cx + r * 0.05f, cy + r * 0.75f}, {cx - r * 0.4f, cy + r * 0.28f}, {cx - r * 0.85f, cy + r * 0.28f}},
              ink);
    // A muted speaker loses its waves as well as getting the strike at the end.
    if (!off)
      for (float k : {0.45f, 0.78f})
        for (int i = 0; i < 10; ++i) {
          // Each wave covers 45 to 135 degrees from the top, the quarter circle facing right, in
          // ten short strokes.
          const float a0 = kPi * (0.25f + 0.5f * i / 10), a1 = kPi * (0.25f + 0.5f * (i + 1) / 10);
          const float rr = r * k;
          c.line({cx + rr * std::sin(a0), cy - rr * std::cos(a0)}, {cx + rr * std::sin(a1), cy - rr * std::cos(a1)},
                 t * 0.8f, ink);
        }
  } else if (name == "speed") {
    // A speedometer: the dial's arc, its ticks, and the needle well up it.
    const float dial = r * 0.78f;
    for (int i = 0; i < 24; ++i) {
      // The dial runs from 135 degrees left of the top to 135 degrees right, open at the bottom;
      // the ticks below use the same range, so change them together.
      const float a0 = kPi * (-0.75f + 1.5f * i / 24), a1 = kPi * (-0.75f + 1.5f * (i + 1) / 24);
      c.line({cx + dial * std::sin(a0), cy - dial * std::cos(a0)}, {cx + dial * std::sin(a1), cy - dial * std::cos(a1)},
             t * 0.8f, ink);
    }
    for (int i = 0; i <= 4; ++i) {
      const float a = kPi * (-0.75f + 1.5f * i / 4);
      c.line({cx + dial * 0.62f * std::sin(a), cy - dial * 0.62f * std::cos(a)},
             {cx + dial * 0.8f * std::sin(a), cy - dial * 0.8f * std::cos(a)}, t * 0.6f, ink);
    }
    // 54 degrees right of the top, which is 70% of the way along the 270 degree dial.
    const float needle = kPi * 0.3f;
    c.line({cx, cy}, {cx + dial * 0.75f * std::sin(needle), cy - dial * 0.75f * std::cos(needle)}, t * 0.75f, ink);
    c.circle(cx, cy, r * 0.16f, ink);
  } else if (name == "settings") {
    // The turn of half a tooth puts a notch, not a tooth, at the top.
    c.polygon(star(cx, cy, r * 0.92f, r * 0.7f, 8, kPi / 8), ink);
    c.circle(cx, cy, r * 0.62f, ink);
    c.circle(cx, cy, r * 0.28f, hole);
  } else if (name == "credits") {
    c.circle(cx, cy - r * 0.35f, r * 0.32f, ink);
    c.roundedRect(cx - r * 0.62f, cy + r * 0.05f, r * 1.24f, r * 0.8f, r * 0.4f, ink);
  } else if (name == "levels") {
    // Steps are 0.5 r, 1 r and 1.5 r high; the top moves up by as much as the height grows, so all
    // stand on cy + 0.75 r.
    for (int i = 0; i < 3; ++i)
      c.roundedRect(cx - r * 0.85f + i * r * 0.6f, cy + r * 0.75f - r * 0.5f * (i + 1), r * 0.5f, r * 0.5f * (i + 1),
                    r * 0.06f, ink);
  } else if (name == "modes") {
    for (int i = 0; i < 3; ++i) c.roundedRect(cx - r * 0.8f, cy - r * 0.7f + i * r * 0.55f, r * 1.6f, r * 0.36f, r * 0.12f, ink);
  } else if (name == "lock") {
    // The body drawn next covers the lower half of this ring and leaves the shackle.
    c.ring(cx, cy - r * 0.22f, r * 0.5f, r * 0.5f - t, ink);
    c.roundedRect(cx - r * 0.7f, cy - r * 0.15f, r * 1.4f, r * 1.0f, r * 0.15f, ink);
    c.circle(cx, cy + r * 0.28f, r * 0.14f, hole);
    c.roundedRect(cx - r * 0.05f, cy + r * 0.3f, r * 0.1f, r * 0.3f, r * 0.03f, hole);
  } else if (name == "star") {
    // A five-pointed star reaches less far below its centre than above it, so it is moved down a
    // little to look centred.
    c.polygon(star(cx, cy + r * 0.05f, r * 0.95f, r * 0.4f, 5), ink);
  } else if (name == "diamond") {
    c.polygon({{cx - r * 0.5f, cy - r * 0.7f}, {cx + r * 0.5f, cy - r * 0.7f}, {cx + r * 0.9f, cy - r * 0.25f},
               {cx, cy + r * 0.85f}, {cx - r * 0.9f, cy - r * 0.25f}},
              ink);
    // Shading laid over the ink: the part below the widest line is darkened, then a narrow middle
    // facet is lightened.
    c.polygon({{cx - r * 0.9f, cy - r * 0.25f}, {cx + r * 0.9f, cy - r * 0.25f}, {cx, cy + r * 0.85f}}, clear);
    c.polygon({{cx - r * 0.25f, cy - r * 0.25f}, {cx + r * 0.25f, cy - r * 0.25f}, {cx, cy + r * 0.85f}},
              Rgba{1, 1, 1, 0.35f});
  } else if (name == "vehicle") {
    carSide(c, cx, cy, r, ink, hole);
  } else if (name == "check") {
    c.line({cx - r * 0.7f, cy + r * 0.02f}, {cx - r * 0.2f, cy + r * 0.52f}, t * 1.6f, ink);
    c.line({cx - r * 0.2f, cy + r * 0.52f}, {cx + r * 0.75f, cy - r * 0.55f}, t * 1.6f, ink);
  } else if (name == "close") {
    c.line({cx - r * 0.6f, cy - r * 0.6f}, {cx + r * 0.6f, cy + r * 0.6f}, t * 1.6f, ink);
    c.line({cx + r * 0.6f, cy - r * 0.6f}, {cx - r * 0.6f, cy + r * 0.6f}, t * 1.6f, ink);
  } else if (name == "steer") {
    c.ring(cx, cy, r * 0.9f, r * 0.9f - t * 1.3f, ink);
    c.circle(cx, cy, r * 0.25f, ink);
    c.line({cx - r * 0.8f, cy - r * 0.05f}, {cx + r * 0.8f, cy - r * 0.05f}, t * 1.1f, ink);
    c.line({cx, cy}, {cx, cy + r * 0.8f}, t * 1.1f, ink);
  } else if (name == "tilt") {
    // The case and its screen must use the same turn, about 20 degrees, to stay parallel.
    const std::vector<Point> phone = turned({{-0.42f, -0.85f}, {0.42f, -0.85f}, {0.42f, 0.85f}, {-0.42f, 0.85f}}, cx,
                                            cy, r, 0.35f);
    c.polygon(phone, ink);
    c.polygon(turned({{-0.3f, -0.65f}, {0.3f, -0.65f}, {0.3f, 0.6f}, {-0.3f, 0.6f}}, cx, cy, r, 0.35f), hole);
  } else if (name == "buttons") {
    c.polygon({{cx - r * 0.95f, cy}, {cx - r * 0.3f, cy - r * 0.55f}, {cx - r * 0.3f, cy + r * 0.55f}}, ink);
    c.polygon({{cx + r * 0.95f, cy}, {cx + r * 0.3f, cy - r * 0.55f}, {cx + r * 0.3f, cy + r * 0.55f}}, ink);
  } else if (name == "flag") {
    c.line({cx - r * 0.6f, cy - r * 0.85f}, {cx - r * 0.6f, cy + r * 0.9f}, t, ink);
    // Squares of 0.3 r make a flag 1.5 r by 0.9 r; the parity of row + col picks the colour.
    const float x0 = cx - r * 0.55f, y0 = cy - r * 0.85f, s = r * 0.3f;
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 5; ++col)
        c.roundedRect(x0 + col * s, y0 + row * s, s, s, 0, (row + col) % 2 ? hole : ink);
  } else if (name == "traffic") {
    carSide(c, cx - r * 0.3f, cy - r * 0.25f, r * 0.6f, ink, hole);
    // The two cars overlap slightly, so the one drawn second looks nearer.
    carSide(c, cx + r * 0.3f, cy + r * 0.35f, r * 0.6f, ink, hole);
  } else if (name == "roam") {
    c.polygon({{cx - r, cy + r * 0.5f}, {cx - r * 0.35f, cy - r * 0.55f}, {cx + r * 0.05f, cy + r * 0.05f},
               {cx + r * 0.45f, cy - r * 0.85f}, {cx + r, cy + r * 0.5f}},
              ink);
    c.polygon({{cx - r * 0.15f, cy + r * 0.95f}, {cx + r * 0.02f, cy + r * 0.5f}, {cx + r * 0.12f, cy + r * 0.5f},
               {cx + r * 0.45f, cy + r * 0.95f}},
              ink);
  } else if (name == "ramp") {
    c.polygon({{cx - r * 0.95f, cy + r * 0.7f}, {cx + r * 0.55f, cy - r * 0.2f}, {cx + r * 0.55f, cy + r * 0.7f}}, ink);
    // At this scale the wheels end about 0.07 r above the ramp's lip, so the car appears in the
    // air.
    carSide(c, cx + r * 0.25f, cy - r * 0.55f, r * 0.45f, ink, hole);
  }
  // The strike has a fixed red whatever the ink. It stands outside the name tests, so an unknown
  // name with `off` set still gets it.
  if (off) c.line({cx - r * 0.85f, cy + r * 0.85f}, {cx + r * 0.85f, cy - r * 0.85f}, t * 1.3f, Rgba{0.9f, 0.12f, 0.1f, 1});
}

}  // namespace artgen
