/*
 * Paints a pedal, a round handbrake button, a steering wheel, a pointing finger and a turning
 * spinner onto a `Canvas`. Sizes are almost entirely fractions of the canvas, so the same drawing
 * works at different resolutions. Shapes go down from back to front, shadows and borders before
 * faces, so changing the order of calls changes what is visible. Pressed state, label, colour and
 * frame come from the `PictureSpec` where a painter takes one. No painter clears the canvas first.
 */
#include "control_painter.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {
constexpr float kPi = 3.14159265f;
const Rgba kWhite{1, 1, 1, 1};
}  // namespace

void paintPedal(Canvas& c, const PictureSpec& s, const Font* bold) {
  const float w = c.width(), h = c.height();
  const float sink = s.pressed ? 0.05f : 0;
  const Rgba metal = s.pressed ? Rgba{0.42f, 0.43f, 0.46f, 1} : Rgba{0.6f, 0.61f, 0.65f, 1};
  c.roundedRect(w * 0.08f, h * 0.06f, w * 0.84f, h * 0.92f, w * 0.18f, Rgba{0, 0, 0, 0.35f});
  // Pressed, the top edge drops from 0.02 to 0.07 of the height while the bottom stays at 0.94, so
  // the pedal looks shorter.
  c.roundedRect(w * 0.08f, h * (0.02f + sink), w * 0.84f, h * (0.92f - sink), w * 0.18f,
                Rgba{metal.r * 1.25f, metal.g * 1.25f, metal.b * 1.25f, 1}, Rgba{metal.r * 0.7f, metal.g * 0.7f, metal.b * 0.7f, 1});
  c.roundedRect(w * 0.12f, h * (0.04f + sink), w * 0.76f, h * 0.05f, w * 0.1f, Rgba{1, 1, 1, 0.25f});
  // Rubber grip ridges above the label.
  const int ridges = h > w * 1.4f ? 6 : 4;
  for (int i = 0; i < ridges; ++i) {
    // The step shrinks as ridges are added, so they share 0.58 of the height and stay clear of the
    // label: with 4 ridges, unpressed, the last ends at 0.62 and the label plate begins at 0.78.
    const float y = h * (0.14f + sink) + i * h * 0.58f / ridges;
    c.roundedRect(w * 0.2f, y, w * 0.6f, h * 0.045f, h * 0.02f, Rgba{0.16f, 0.16f, 0.18f, 1});
  }
  const Rgba tag = s.color;
  const float labelY = h * (0.84f - sink / 2);
  c.roundedRect(w * 0.16f, labelY - h * 0.06f, w * 0.68f, h * 0.12f, h * 0.04f, tag);
  c.text(bold, s.label, w / 2, labelY, h * 0.085f, w * 0.6f, kWhite);
}

void paintHandBrake(Canvas& c, const PictureSpec& s, const Font* bold) {
  const float w = c.width(), h = c.height(), r = std::min(w, h) / 2;
  c.circle(w / 2, h / 2 + r * 0.05f, r * 0.95f, Rgba{0, 0, 0, 0.35f});
  const Rgba face = s.pressed ? Rgba{0.6f, 0.1f, 0.1f, 1} : Rgba{0.86f, 0.16f, 0.14f, 1};
  c.circle(w / 2, h / 2, r * 0.93f, face);
  c.circle(w / 2, h / 2 - r * 0.2f, r * 0.6f, Rgba{1, 1, 1, 0.12f});
  c.ring(w / 2, h / 2, r * 0.93f, r * 0.82f, kWhite);
  // The parking brake sign: a P in a circle between two arcs.
  c.ring(w / 2, h / 2, r * 0.5f, r * 0.41f, kWhite);
  for (float side : {-1.0f, 1.0f})
    for (int i = 0; i < 8; ++i) {
      // A `side` of -1 runs from 0.7 down to -0.7 radians, the right arc; +1 runs around pi, the
      // left one. Eight short strokes with round ends make up each.
      const float a0 = kPi / 2 + side * (kPi / 2 - 0.7f + 1.4f * i / 8) , a1 = kPi / 2 + side * (kPi / 2 - 0.7f + 1.4f * (i + 1) / 8);
      c.line({w / 2 + r * 0.66f * std::cos(a0), h / 2 + r * 0.66f * std::sin(a0)},
             {w / 2 + r * 0.66f * std::cos(a1), h / 2 + r * 0.66f * std::sin(a1)}, r * 0.08f, kWhite);
    }
  c.text(bold, "P", w / 2, h / 2, r * 0.62f, r * 0.7f, kWhite);
}

void paintWheel(Canvas& c) {
  const float w = c.width(), h = c.height(), r = std::min(w, h) / 2;
  const float cx = w / 2, cy = h / 2;
  const Rgba rim{0.13f, 0.13f, 0.15f, 1}, grip{0.22f, 0.22f, 0.25f, 1}, spoke{0.32f, 0.33f, 0.36f, 1};
  c.ring(cx, cy + r * 0.03f, r * 0.98f, r * 0.74f, Rgba{0, 0, 0, 0.3f});
  c.ring(cx, cy, r * 0.97f, r * 0.76f, rim);
  c.ring(cx, cy, r * 0.93f, r * 0.89f, grip);
  // Finger grips round the rim.
  for (int i = 0; i < 36; ++i) {
    const float a = 2 * kPi * i / 36;
    c.line({cx + r * 0.8f * std::cos(a), cy + r * 0.8f * std::sin(a)},
           {cx + r * 0.95f * std::cos(a), cy + r * 0.95f * std::sin(a)}, r * 0.02f, Rgba{0.05f, 0.05f, 0.06f, 0.8f});
  }
  // Left, right and down, as y grows downwards.
  for (float a : {kPi, 0.0f, kPi / 2}) {
    // The wider dark stroke stays visible as a border on both sides of the spoke.
    c.line({cx, cy}, {cx + r * 0.8f * std::cos(a), cy + r * 0.8f * std::sin(a)}, r * 0.2f, rim);
    c.line({cx, cy}, {cx + r * 0.78f * std::cos(a), cy + r * 0.78f * std::sin(a)}, r * 0.12f, spoke);
  }
  c.circle(cx, cy, r * 0.28f, rim);
  c.circle(cx, cy, r * 0.24f, spoke);
  c.circle(cx, cy, r * 0.12f, Rgba{0.86f, 0.16f, 0.14f, 1});
  // The top mark shows how far the wheel is turned.
  c.roundedRect(cx - r * 0.06f, cy - r * 0.98f, r * 0.12f, r * 0.24f, r * 0.04f, Rgba{0.98f, 0.76f, 0.1f, 1});
}

void paintFinger(Canvas& c) {
  const float w = c.width(), h = c.height(), u = std::min(w, h);
  const Rgba skin{0.99f, 0.84f, 0.68f, 1}, line{0.45f, 0.28f, 0.18f, 1};
  // Where the fingertip touches: two rings.
  c.ring(w * 0.42f, h * 0.16f, u * 0.2f, u * 0.16f, Rgba{1, 1, 1, 0.85f});
  c.ring(w * 0.42f, h * 0.16f, u * 0.3f, u * 0.27f, Rgba{1, 1, 1, 0.45f});
  // Drawn first 4 pixels wider in the line colour, which leaves a 2 pixel outline round the skin.
  c.line({w * 0.42f, h * 0.18f}, {w * 0.42f, h * 0.62f}, u * 0.2f + 4, line);
  c.line({w * 0.42f, h * 0.18f}, {w * 0.42f, h * 0.62f}, u * 0.2f, skin);
  for (float x : {0.56f, 0.68f}) {
    c.line({w * x, h * 0.52f}, {w * x, h * 0.64f}, u * 0.16f + 4, line);
    c.line({w * x, h * 0.52f}, {w * x, h * 0.64f}, u * 0.16f, skin);
  }
  c.roundedRect(w * 0.28f, h * 0.55f, w * 0.52f, h * 0.42f, u * 0.16f, line);
  c.roundedRect(w * 0.28f + 2, h * 0.55f + 2, w * 0.52f - 4, h * 0.42f - 4, u * 0.15f, skin);
  c.line({w * 0.3f, h * 0.75f}, {w * 0.2f, h * 0.62f}, u * 0.15f + 4, line);
  c.line({w * 0.3f, h * 0.75f}, {w * 0.2f, h * 0.62f}, u * 0.15f, skin);
}

void paintSpinner(Canvas& c, const PictureSpec& s) {
  const float w = c.width(), h = c.height(), u = std::min(w, h);
  // A wheel of twelve spokes; the bright one moves on a step each frame, the others fade behind it.
  const int n = 12;
  // One turn is spread over all frames: with 24 frames the bright spot moves half a spoke each
  // time.
  const float step = static_cast<float>(n) / std::max(1, s.frames);
  for (int i = 0; i < n; ++i) {
    const float a = 2 * kPi * i / n;
    // Spokes since the bright one passed; the added 2n keeps the value positive. At frame 0, spoke
    // 0 has age 0 and spoke 1 has age 11.
    float age = std::fmod(s.frame * step - i + 2 * n, static_cast<float>(n));
    const float alpha = 0.2f + 0.8f * std::max(0.0f, 1 - age / (n * 0.7f));
    // Sine for x and minus cosine for y put spoke 0 at the top and run clockwise.
    c.line({w / 2 + u * 0.2f * std::sin(a), h / 2 - u * 0.2f * std::cos(a)},
           {w / 2 + u * 0.4f * std::sin(a), h / 2 - u * 0.4f * std::cos(a)}, u * 0.08f,
           Rgba{s.color.r, s.color.g, s.color.b, alpha});
  }
}

}  // namespace artgen
