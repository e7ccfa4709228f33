/*
 * Turns one PictureSpec into a finished Canvas: the size is scaled to pixels, then the style
 * selects a method here or a painter for controls, titles or scenery. Methods work back to front,
 * from shadow and face to shine, icon and words, so reordering calls changes what is covered. Most
 * measures are fractions of the canvas, while multiples of c.unit() set lower or upper limits for
 * lines, corners and bands. Painting changes no member of the painter, so pictures do not depend
 * on the order in which they are made.
 */
#include "picture_painter.h"

#include <algorithm>
#include <cmath>

#include "control_painter.h"
#include "icon_painter.h"
#include "scenery_painter.h"

namespace artgen {

namespace {

const Rgba kWhite{1, 1, 1, 1};
const Rgba kShade{0, 0, 0, 0.35f};

// Factors above 1 lighten and below 1 darken; alpha is kept. Channels stop at 1 separately, so
// strong lightening can shift the hue: (0.9, 0.5, 0.2) times 1.22 gives (1, 0.61, 0.244).
Rgba scaled(Rgba c, float k) { return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a}; }

// The glossy face shared by buttons and vehicle buttons: a drop shadow, a gradient and a shine.
void glossy(Canvas& c, Rgba base, bool pressed, float radius) {
  const float w = c.width(), h = c.height();
  // Dimmed before the gradient is derived, so both ends darken: the top factor falls from 1.22 to
  // about 0.95 and the bottom one from 0.78 to about 0.61, where no channel is capped.
  if (pressed) base = scaled(base, 0.78f);
  // The shadow starts 6 percent lower and runs to the bottom edge, while the face ends at 92
  // percent, so a strip of shadow stays visible below it.
  c.roundedRect(0, h * 0.06f, w, h * 0.94f, radius, kShade);
  c.roundedRect(0, 0, w, h * 0.92f, radius, scaled(base, 1.22f), scaled(base, 0.78f));
  c.roundedRect(w * 0.04f, h * 0.05f, w * 0.92f, h * 0.34f, radius * 0.8f, Rgba{1, 1, 1, 0.2f});
}

}  // namespace

Canvas PicturePainter::paint(const PictureSpec& s) const {
  // Rounded to whole pixels, halves upwards: a width of 101 at scale 1.5 becomes 152. The canvas
  // gets the scale as well.
  const int w = static_cast<int>(std::lround(s.width * m_scale)), h = static_cast<int>(std::lround(s.height * m_scale));
  Canvas c(w, h, m_scale);
  // There is no default case, so a new Style needs its own line here; without one the canvas is
  // returned with nothing painted on it.
  switch (s.style) {
    case Style::Button: button(c, s); break;
    case Style::Icon: icon(c, s); break;
    case Style::Banner: banner(c, s); break;
    case Style::Panel: panel(c, s); break;
    case Style::Bar: bar(c, s); break;
    case Style::Title: paintTitle(c, m_bold, s.label, 0, 0, c.width(), c.height()); break;
    case Style::Backdrop: backdrop(c, s); break;
    case Style::Vehicle: vehicle(c, s); break;
    case Style::Pedal: paintPedal(c, s, m_bold); break;
    case Style::HandBrake: paintHandBrake(c, s, m_bold); break;
    case Style::Wheel: paintWheel(c); break;
    case Style::Finger: paintFinger(c); break;
    case Style::Spinner: paintSpinner(c, s); break;
    case Style::Board: board(c, s); break;
  }
  return c;
}

void PicturePainter::button(Canvas& c, const PictureSpec& s) const {
  const float w = c.width(), h = c.height(), r = std::min(w, h) * 0.24f;
  glossy(c, s.color, s.pressed, r);
  // The middle of the face, which covers the upper 92 percent, not the middle of the canvas.
  const float cy = h * 0.46f;
  // The shape of the button decides the layout: 130 by 100 stacks icon and words, 200 by 100 puts
  // them side by side.
  if (!s.icon.empty() && !s.label.empty() && w < h * 1.4f) {
    // A squarish button: a large icon above its words.
    paintIcon(c, s.icon, w / 2, h * 0.38f, std::min(w, h) * 0.46f, kWhite, s.off);
    c.text(m_bold, s.label, w / 2, h * 0.74f, h * 0.13f, w * 0.84f, kWhite, kWhite, Rgba{0, 0, 0, 0.25f},
           std::max(c.unit(), h * 0.01f));
  } else if (!s.icon.empty() && !s.label.empty()) {
    // Icon on the left, words beside it.
    const float size = std::min(h * 0.5f, w * 0.3f);
    // The icon keeps a distance from the left edge, and the words get the rest. For 200 by 100,
    // size is 50 and ix 37.5; the words are centred at 133.75, between the icon's zone ending at
    // 67.5 and the right edge, with 120.5 to fit in, which leaves 6 at either side.
    const float ix = std::max(size * 0.75f, w * 0.14f);
    paintIcon(c, s.icon, ix, cy, size, kWhite, s.off);
    c.text(m_bold, s.label, (ix + size * 0.6f + w) / 2, cy, h * 0.36f, w - ix - size * 0.6f - w * 0.06f, kWhite,
           kWhite, Rgba{0, 0, 0, 0.25f}, std::max(c.unit(), h * 0.02f));
  } else if (!s.icon.empty()) {
    paintIcon(c, s.icon, w / 2, cy, std::min(w, h) * 0.58f, kWhite, s.off);
  } else {
    c.text(m_bold, s.label, w / 2, cy, h * 0.42f, w * 0.84f, kWhite, kWhite, Rgba{0, 0, 0, 0.25f},
           std::max(c.unit(), h * 0.02f));
  }
}

void PicturePainter::icon(Canvas& c, const PictureSpec& s) const {
  // The disc leaves 3 percent free all round, which the shadow, moved down by about as much,
  // needs: at 100 pixels the disc ends at 97 and the shadow at 99.82.
  const float w = c.width(), h = c.height(), size = std::min(w, h) * 0.94f;
  c.circle(w / 2, h / 2 + size * 0.03f, size / 2, kShade);
  c.circle(w / 2, h / 2, size / 2, s.off ? scaled(s.color, 0.55f) : s.color);
  // Painted over the disc's edge, with a width of 5 percent of the disc but at least 1.5 units.
  c.ring(w / 2, h / 2, size / 2, size / 2 - std::max(1.5f * c.unit(), size * 0.05f), Rgba{1, 1, 1, 0.85f});
  paintIcon(c, s.icon, w / 2, h / 2, size * 0.58f, kWhite, s.off);
}

void PicturePainter::banner(Canvas& c, const PictureSpec& s) const {
  const float w = c.width(), h = c.height();
  // A ribbon: folded tails at both ends behind a wide band.
  const Rgba tail = scaled(s.color, 0.6f);
  // The last point, at 0.05 w, cuts the notch into the tail. The tails reach to 0.14 w, under the
  // band that starts at 0.06 w, so no gap can open between them.
  c.polygon({{0, h * 0.25f}, {w * 0.14f, h * 0.25f}, {w * 0.14f, h * 0.95f}, {0, h * 0.95f}, {w * 0.05f, h * 0.6f}}, tail);
  c.polygon({{w, h * 0.25f}, {w * 0.86f, h * 0.25f}, {w * 0.86f, h * 0.95f}, {w, h * 0.95f}, {w * 0.95f, h * 0.6f}}, tail);
  c.roundedRect(w * 0.07f, h * 0.08f, w * 0.86f, h * 0.8f, h * 0.12f, kShade);
  c.roundedRect(w * 0.06f, h * 0.02f, w * 0.88f, h * 0.8f, h * 0.12f, scaled(s.color, 1.2f), scaled(s.color, 0.8f));
  c.roundedRect(w * 0.08f, h * 0.06f, w * 0.84f, h * 0.72f, h * 0.1f, Rgba{0, 0, 0, 0}, Rgba{0, 0, 0, 0});
  c.roundedRect(w * 0.08f, h * 0.07f, w * 0.84f, h * 0.25f, h * 0.1f, Rgba{1, 1, 1, 0.22f});
  c.text(m_bold, s.label, w / 2, h * 0.43f, h * 0.5f, w * 0.78f, kWhite, Rgba{0.95f, 0.95f, 0.95f, 1},
         scaled(s.color, 0.4f), std::max(1.5f * c.unit(), h * 0.04f));
}

void PicturePainter::panel(Canvas& c, const PictureSpec& s) const {
  // The corner radius stops growing at 400 units, so large panels do not get overly round: 1000 by
  // 600 with a unit of 1 gives 36, not 54.
  const float w = c.width(), h = c.height(), r = std::min({w, h, 400.0f * c.unit()}) * 0.09f;
  const float border = std::max(2.0f * c.unit(), std::min(w, h) * 0.012f);
  c.roundedRect(0, 0, w, h, r, Rgba{0.9f, 0.92f, 0.96f, 0.55f});
  // The inner radius is smaller by the border width, which keeps both curves parallel and the
  // border even round the corners.
  c.roundedRect(border, border, w - 2 * border, h - 2 * border, r - border, Rgba{0.12f, 0.15f, 0.2f, 0.94f},
                Rgba{0.07f, 0.09f, 0.13f, 0.94f});
  // board relies on this early return to get the plain panel without a title band.
  if (s.label.empty()) return;
  // At most 72 units: with a unit of 1, a height of 600 gives 72 instead of 96.
  const float band = std::min(h * 0.16f, 72.0f * c.unit());
  c.roundedRect(border * 2, border * 2, w - 4 * border, band, r * 0.8f, scaled(s.color, 1.1f), scaled(s.color, 0.8f));
  c.text(m_bold, s.label, w / 2, border * 2 + band / 2, band * 0.6f, w * 0.8f, kWhite);
}

void PicturePainter::bar(Canvas& c, const PictureSpec& s) const {
  const float w = c.width(), h = c.height();
  c.roundedRect(0, 0, w, h, h / 2, Rgba{0.06f, 0.07f, 0.09f, 0.88f});
  // Inset by 0.12 h on every side; the radius is half the remaining height, so the ends stay round
  // like the outer ones.
  c.roundedRect(h * 0.12f, h * 0.12f, w - h * 0.24f, h * 0.76f, h * 0.38f, scaled(s.color, 1.15f), scaled(s.color, 0.75f));
  c.roundedRect(h * 0.2f, h * 0.16f, w - h * 0.4f, h * 0.22f, h * 0.1f, Rgba{1, 1, 1, 0.18f});
  // Sits at the right end in dark ink. The spec's off flag is not used here.
  if (!s.icon.empty()) paintIcon(c, s.icon, w - h * 0.5f, h / 2, h * 0.45f, Rgba{0.15f, 0.17f, 0.2f, 1}, false);
}

void PicturePainter::vehicle(Canvas& c, const PictureSpec& s) const {
  const float w = c.width(), h = c.height(), r = std::min(w, h) * 0.2f;
  // The vehicle stands on a light plate, so dark and light bodies both read.
  glossy(c, Rgba{0.82f, 0.86f, 0.9f, 1}, s.pressed, r);
  // The ground shadow comes before the vehicle, whose box ends at 0.74 h, within the shadow's span
  // from 0.68 h to 0.76 h. The spec's colour goes to the vehicle, not to the plate.
  c.roundedRect(w * 0.06f, h * 0.68f, w * 0.88f, h * 0.08f, h * 0.04f, Rgba{0, 0, 0, 0.18f});
  paintVehicleSide(c, s.model, s.color, w * 0.07f, h * 0.14f, w * 0.86f, h * 0.6f);
  if (!s.label.empty())
    c.text(m_bold, s.label, w * 0.12f, h * 0.16f, h * 0.18f, w * 0.2f, Rgba{0.2f, 0.22f, 0.26f, 1});
}

void PicturePainter::board(Canvas& c, const PictureSpec& s) const {
  const float w = c.width(), h = c.height();
  // The label is cleared in a copy, so panel skips its own title band while s keeps the words for
  // the band painted below.
  PictureSpec back = s;
  back.label.clear();
  panel(c, back);
  // The kind of level in a band along the top, its icon at both ends; the middle is left for
  // the board's own caption and the lower part for the play button.
  const float band = h * 0.26f, top = h * 0.05f;
  c.roundedRect(w * 0.05f, top, w * 0.9f, band, band * 0.25f, scaled(s.color, 1.15f), scaled(s.color, 0.75f));
  c.text(m_bold, s.label, w / 2, top + band / 2, band * 0.48f, w * 0.62f, kWhite);
  if (!s.icon.empty())
    for (float x : {w * 0.13f, w * 0.87f}) paintIcon(c, s.icon, x, top + band / 2, band * 0.7f, kWhite, false);
  c.roundedRect(w * 0.12f, h * 0.35f, w * 0.76f, h * 0.2f, h * 0.05f, Rgba{0, 0, 0, 0.3f});
}

void PicturePainter::backdrop(Canvas& c, const PictureSpec& s) const {
  // The landscape goes first, since the title is laid over it. The title gets the middle 60
  // percent of the width, from 8 to 38 percent of the height.
  paintLandscape(c, s.variant);
  if (!s.label.empty())
    paintTitle(c, m_bold, s.label, c.width() * 0.2f, c.height() * 0.08f, c.width() * 0.6f, c.height() * 0.3f);
}

}  // namespace artgen
