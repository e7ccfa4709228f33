#include "picture_painter.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

constexpr float kPi = 3.14159265f;
const Rgba kWhite{1, 1, 1, 1};
const Rgba kInk{0.12f, 0.12f, 0.14f, 1};
const Rgba kShade{0, 0, 0, 0.35f};

Rgba hueColor(unsigned hue, float light) {
  // A few friendly colours picked by the name.
  static const Rgba kColors[] = {{0.95f, 0.55f, 0.1f, 1}, {0.2f, 0.65f, 0.25f, 1}, {0.15f, 0.5f, 0.85f, 1},
                                 {0.85f, 0.2f, 0.25f, 1}, {0.55f, 0.3f, 0.8f, 1},  {0.1f, 0.65f, 0.65f, 1}};
  Rgba c = kColors[hue % 6];
  c.r = std::min(1.0f, c.r * light), c.g = std::min(1.0f, c.g * light), c.b = std::min(1.0f, c.b * light);
  return c;
}

Rgba scaled(Rgba c, float k) { return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a}; }

std::vector<Point> regular(float cx, float cy, float r, int n, float turn, float inner = 0) {
  std::vector<Point> p;
  const int count = inner > 0 ? n * 2 : n;
  for (int i = 0; i < count; ++i) {
    const float a = turn + 2 * kPi * i / count;
    const float rr = inner > 0 && i % 2 ? inner : r;
    p.push_back({cx + rr * std::sin(a), cy - rr * std::cos(a)});
  }
  return p;
}

}  // namespace

Canvas PicturePainter::paint(const std::string& name, int width, int height) const {
  Canvas c(width, height);
  if (width == 0 || height == 0) return c;
  const PictureStyle s = styleFor(name);
  using K = PictureStyle::Kind;
  switch (s.kind) {
    case K::Button: button(c, s); break;
    case K::Pedal: pedal(c, s); break;
    case K::HandBrake: handBrake(c, s); break;
    case K::Wheel: wheel(c); break;
    case K::Finger: finger(c); break;
    case K::Logo: logo(c); break;
    case K::Flipbook: flipbook(c, s); break;
    case K::Icon: {
      const float size = std::min(width, height) * 0.9f;
      c.circle(width / 2.0f, height / 2.0f, size / 2, scaled(hueColor(s.hue, 1), s.off ? 0.5f : 1));
      icon(c, s.icon, width / 2.0f, height / 2.0f, size * 0.62f, kWhite, s.off);
      break;
    }
    case K::Panel: panel(c, s); break;
    case K::Bar: bar(c, s); break;
    case K::Plain: plain(c, s); break;
  }
  return c;
}

void PicturePainter::button(Canvas& c, const PictureStyle& s) const {
  const float w = c.width(), h = c.height(), r = std::min(w, h) * 0.25f;
  const Rgba base = hueColor(s.hue, s.pressed ? 0.75f : 1);
  c.roundedRect(0, h * 0.06f, w, h * 0.94f, r, kShade);
  c.roundedRect(0, 0, w, h * 0.92f, r, scaled(base, 1.25f), scaled(base, 0.8f));
  c.roundedRect(w * 0.04f, h * 0.05f, w * 0.92f, h * 0.35f, r * 0.8f, Rgba{1, 1, 1, 0.18f});
  const bool oneWord = s.label.find(' ') == std::string::npos;
  if (!s.icon.empty() && oneWord) {
    const float size = std::min(w, h) * 0.6f;
    icon(c, s.icon, w / 2, h * 0.46f, size, kWhite, s.off);
  } else {
    c.text(m_font, s.label, w / 2, h * 0.46f, h * 0.5f, w * 0.86f, kWhite);
  }
}

void PicturePainter::pedal(Canvas& c, const PictureStyle& s) const {
  const float w = c.width(), h = c.height();
  const float sink = s.pressed ? 0.06f : 0;
  const Rgba metal = s.pressed ? Rgba{0.45f, 0.45f, 0.48f, 1} : Rgba{0.62f, 0.62f, 0.66f, 1};
  c.roundedRect(w * 0.08f, h * (0.04f + sink), w * 0.84f, h * (0.92f - sink), w * 0.18f, scaled(metal, 1.2f),
                scaled(metal, 0.7f));
  for (int i = 0; i < 5; ++i) {
    const float y = h * (0.2f + sink + i * 0.14f);
    c.roundedRect(w * 0.2f, y, w * 0.6f, h * 0.06f, h * 0.03f, Rgba{0.2f, 0.2f, 0.22f, 1});
  }
  const Rgba tag = s.label == "BRAKE" ? Rgba{0.85f, 0.15f, 0.15f, 1} : Rgba{0.15f, 0.7f, 0.2f, 1};
  c.text(m_font, s.label, w / 2, h * (0.9f - sink / 2), h * 0.1f, w * 0.7f, tag);
}

void PicturePainter::handBrake(Canvas& c, const PictureStyle& s) const {
  const float w = c.width(), h = c.height(), r = std::min(w, h) / 2;
  c.circle(w / 2, h / 2, r * 0.96f, s.pressed ? Rgba{0.6f, 0.1f, 0.1f, 1} : Rgba{0.85f, 0.15f, 0.15f, 1});
  c.ring(w / 2, h / 2, r * 0.96f, r * 0.84f, kWhite);
  c.ring(w / 2, h / 2, r * 0.5f, r * 0.4f, kWhite);
  c.text(m_font, "P", w / 2, h / 2, r * 0.7f, r, kWhite);
}

void PicturePainter::wheel(Canvas& c) const {
  const float w = c.width(), h = c.height(), r = std::min(w, h) / 2;
  const float cx = w / 2, cy = h / 2;
  const Rgba rim{0.15f, 0.15f, 0.17f, 1};
  c.ring(cx, cy, r * 0.98f, r * 0.78f, rim);
  c.ring(cx, cy, r * 0.94f, r * 0.9f, Rgba{0.35f, 0.35f, 0.38f, 1});
  for (float a : {-kPi / 2, kPi / 2, kPi})
    c.line({cx, cy}, {cx + r * 0.8f * std::cos(a), cy + r * 0.8f * std::sin(a)}, r * 0.18f, rim);
  c.circle(cx, cy, r * 0.24f, Rgba{0.3f, 0.3f, 0.33f, 1});
  c.circle(cx, cy, r * 0.1f, Rgba{0.85f, 0.15f, 0.15f, 1});
  // The top mark shows how far the wheel is turned.
  c.roundedRect(cx - r * 0.05f, cy - r * 0.98f, r * 0.1f, r * 0.2f, r * 0.03f, Rgba{0.95f, 0.75f, 0.1f, 1});
}

void PicturePainter::finger(Canvas& c) const {
  const float w = c.width(), h = c.height(), u = std::min(w, h);
  const Rgba skin{0.98f, 0.85f, 0.7f, 1}, line{0.45f, 0.3f, 0.2f, 1};
  c.ring(w * 0.42f, h * 0.2f, u * 0.17f, u * 0.13f, Rgba{1, 1, 1, 0.8f});
  c.line({w * 0.42f, h * 0.2f}, {w * 0.42f, h * 0.62f}, u * 0.18f + 4, line);
  c.line({w * 0.42f, h * 0.2f}, {w * 0.42f, h * 0.62f}, u * 0.18f, skin);
  c.roundedRect(w * 0.3f, h * 0.5f, w * 0.5f, h * 0.46f, u * 0.14f, line);
  c.roundedRect(w * 0.3f + 2, h * 0.5f + 2, w * 0.5f - 4, h * 0.46f - 4, u * 0.13f, skin);
}

void PicturePainter::logo(Canvas& c) const {
  const float w = c.width(), h = c.height();
  c.roundedRect(0, 0, w, h, std::min(w, h) * 0.1f, Rgba{0.2f, 0.45f, 0.8f, 1}, Rgba{0.65f, 0.85f, 1, 1});
  // Ridges of mountains under the name.
  c.polygon({{0, h}, {w * 0.25f, h * 0.45f}, {w * 0.45f, h * 0.75f}, {w * 0.7f, h * 0.35f}, {w, h * 0.8f}, {w, h}},
            Rgba{0.2f, 0.45f, 0.25f, 1});
  c.polygon({{w * 0.62f, h * 0.47f}, {w * 0.7f, h * 0.35f}, {w * 0.78f, h * 0.47f}}, kWhite);
  c.text(m_font, "RIDGELINE", w / 2 + 2, h * 0.3f + 2, h * 0.28f, w * 0.85f, Rgba{0, 0, 0, 0.4f});
  c.text(m_font, "RIDGELINE", w / 2, h * 0.3f, h * 0.28f, w * 0.85f, Rgba{1, 0.85f, 0.2f, 1});
}

void PicturePainter::flipbook(Canvas& c, const PictureStyle& s) const {
  const float w = c.width(), h = c.height();
  // Eight dots turning with the frame number: a frame sequence visibly moves.
  const float r = std::min(w, h) * 0.38f;
  for (int i = 0; i < 8; ++i) {
    const float a = 2 * kPi * (i + s.frame) / 8;
    const float fade = (i + 1) / 8.0f;
    c.circle(w / 2 + r * std::sin(a), h / 2 - r * std::cos(a), std::min(w, h) * 0.07f,
             Rgba{0.8f, 0.9f, 1, fade});
  }
  // Streaks that fall by a step each frame.
  for (int i = 0; i < 12; ++i) {
    const float x = std::fmod(i * 37.0f + s.hue % 17, w);
    const float y = std::fmod(i * 53.0f + s.frame * h / 8, h);
    c.line({x, y}, {x - w * 0.02f, y + h * 0.08f}, std::max(1.0f, w * 0.01f), Rgba{0.75f, 0.85f, 1, 0.6f});
  }
}

void PicturePainter::panel(Canvas& c, const PictureStyle& s) const {
  const float w = c.width(), h = c.height(), r = std::min(w, h) * 0.08f;
  const Rgba base = hueColor(s.hue, 0.55f);
  c.roundedRect(0, 0, w, h, r, Rgba{0.08f, 0.1f, 0.14f, 0.92f}, Rgba{0.16f, 0.2f, 0.26f, 0.92f});
  c.roundedRect(w * 0.02f, h * 0.02f, w * 0.96f, std::min(h * 0.16f, 80.0f), r * 0.8f, base);
  c.text(m_font, s.label, w / 2, h * 0.02f + std::min(h * 0.16f, 80.0f) / 2, std::min(h * 0.1f, 48.0f), w * 0.8f,
         kWhite);
}

void PicturePainter::bar(Canvas& c, const PictureStyle& s) const {
  const float w = c.width(), h = c.height();
  c.roundedRect(0, 0, w, h, h / 2, Rgba{0.1f, 0.1f, 0.12f, 0.9f});
  c.roundedRect(h * 0.15f, h * 0.15f, w - h * 0.3f, h * 0.7f, h * 0.35f, scaled(hueColor(s.hue, 1), 1.2f),
                hueColor(s.hue, 0.8f));
}

void PicturePainter::plain(Canvas& c, const PictureStyle& s) const {
  const float w = c.width(), h = c.height();
  const Rgba base = hueColor(s.hue, 0.9f);
  c.roundedRect(0, 0, w, h, std::min(w, h) * 0.12f, scaled(base, 1.15f), scaled(base, 0.75f));
  c.text(m_font, s.label, w / 2, h / 2, std::min(h * 0.3f, 64.0f), w * 0.9f, kWhite);
}

void PicturePainter::icon(Canvas& c, const std::string& word, float cx, float cy, float size, Rgba ink,
                          bool off) const {
  const float r = size / 2, t = std::max(1.5f, size * 0.1f);
  auto arrow = [&](float turn) {
    std::vector<Point> p = {{0, -1}, {0.8f, 0}, {0.3f, 0}, {0.3f, 0.9f}, {-0.3f, 0.9f}, {-0.3f, 0}, {-0.8f, 0}};
    for (Point& q : p) {
      const float x = q.x * r, y = q.y * r;
      q = {cx + x * std::cos(turn) - y * std::sin(turn), cy + x * std::sin(turn) + y * std::cos(turn)};
    }
    c.polygon(p, ink);
  };
  if (word == "left" || word == "back") arrow(-kPi / 2);
  else if (word == "right" || word == "next" || word == "arrow") arrow(kPi / 2);
  else if (word == "up") arrow(0);
  else if (word == "down") arrow(kPi);
  else if (word == "play") c.polygon({{cx - r * 0.5f, cy - r * 0.8f}, {cx + r * 0.8f, cy}, {cx - r * 0.5f, cy + r * 0.8f}}, ink);
  else if (word == "pause") {
    c.roundedRect(cx - r * 0.6f, cy - r * 0.8f, r * 0.4f, r * 1.6f, t * 0.3f, ink);
    c.roundedRect(cx + r * 0.2f, cy - r * 0.8f, r * 0.4f, r * 1.6f, t * 0.3f, ink);
  } else if (word == "lock" || word == "unlock") {
    c.ring(cx, cy - r * 0.25f, r * 0.55f, r * 0.55f - t, ink);
    c.roundedRect(cx - r * 0.75f, cy - r * 0.15f, r * 1.5f, r * 1.05f, t, ink);
  } else if (word == "star" || word == "achievement" || word == "rate") {
    c.polygon(regular(cx, cy, r, 5, 0, r * 0.42f), ink);
  } else if (word == "diamond" || word == "coin" || word == "shop") {
    c.polygon({{cx, cy - r}, {cx + r * 0.75f, cy - r * 0.2f}, {cx, cy + r}, {cx - r * 0.75f, cy - r * 0.2f}}, ink);
  } else if (word == "trophy") {
    c.polygon({{cx - r * 0.7f, cy - r * 0.8f}, {cx + r * 0.7f, cy - r * 0.8f}, {cx + r * 0.4f, cy + r * 0.1f},
               {cx - r * 0.4f, cy + r * 0.1f}}, ink);
    c.roundedRect(cx - r * 0.12f, cy, r * 0.24f, r * 0.6f, 1, ink);
    c.roundedRect(cx - r * 0.5f, cy + r * 0.6f, r, r * 0.25f, 2, ink);
  } else if (word == "home") {
    c.polygon({{cx, cy - r}, {cx + r, cy}, {cx - r, cy}}, ink);
    c.roundedRect(cx - r * 0.65f, cy - r * 0.05f, r * 1.3f, r * 0.95f, 1, ink);
  } else if (word == "sound" || word == "music" || word == "mute") {
    c.polygon({{cx - r * 0.9f, cy - r * 0.3f}, {cx - r * 0.4f, cy - r * 0.3f}, {cx + r * 0.1f, cy - r * 0.8f},
               {cx + r * 0.1f, cy + r * 0.8f}, {cx - r * 0.4f, cy + r * 0.3f}, {cx - r * 0.9f, cy + r * 0.3f}}, ink);
    if (!off && word != "mute") {
      c.ring(cx + r * 0.1f, cy, r * 0.55f, r * 0.55f - t * 0.7f, ink);
      c.ring(cx + r * 0.1f, cy, r * 0.85f, r * 0.85f - t * 0.7f, ink);
    }
  } else if (word == "settings" || word == "gear") {
    c.polygon(regular(cx, cy, r, 8, 0, r * 0.75f), ink);
    c.circle(cx, cy, r * 0.3f, Rgba{0.3f, 0.3f, 0.3f, 1});
  } else if (word == "car" || word == "vehicle") {
    c.roundedRect(cx - r, cy - r * 0.15f, r * 2, r * 0.55f, r * 0.15f, ink);
    c.polygon({{cx - r * 0.55f, cy - r * 0.15f}, {cx - r * 0.3f, cy - r * 0.6f}, {cx + r * 0.35f, cy - r * 0.6f},
               {cx + r * 0.6f, cy - r * 0.15f}}, ink);
    c.circle(cx - r * 0.55f, cy + r * 0.45f, r * 0.25f, kInk);
    c.circle(cx + r * 0.55f, cy + r * 0.45f, r * 0.25f, kInk);
  } else if (word == "timer" || word == "clock" || word == "stopwatch") {
    c.ring(cx, cy, r, r - t, ink);
    c.line({cx, cy}, {cx, cy - r * 0.7f}, t, ink);
    c.line({cx, cy}, {cx + r * 0.5f, cy}, t, ink);
  } else if (word == "check" || word == "tick") {
    c.line({cx - r * 0.7f, cy}, {cx - r * 0.2f, cy + r * 0.5f}, t * 1.5f, ink);
    c.line({cx - r * 0.2f, cy + r * 0.5f}, {cx + r * 0.8f, cy - r * 0.6f}, t * 1.5f, ink);
  } else if (word == "close" || word == "cross" || word == "exit" || word == "quit") {
    c.line({cx - r * 0.7f, cy - r * 0.7f}, {cx + r * 0.7f, cy + r * 0.7f}, t * 1.5f, ink);
    c.line({cx + r * 0.7f, cy - r * 0.7f}, {cx - r * 0.7f, cy + r * 0.7f}, t * 1.5f, ink);
  } else if (word == "retry" || word == "reset") {
    c.ring(cx, cy, r * 0.8f, r * 0.8f - t * 1.3f, ink);
    c.polygon({{cx + r * 0.3f, cy - r}, {cx + r, cy - r * 0.8f}, {cx + r * 0.5f, cy - r * 0.2f}}, ink);
  } else if (word == "camera") {
    c.roundedRect(cx - r, cy - r * 0.5f, r * 2, r * 1.3f, t, ink);
    c.circle(cx, cy + r * 0.15f, r * 0.45f, kInk);
  } else if (word == "tilt") {
    c.roundedRect(cx - r * 0.45f, cy - r * 0.9f, r * 0.9f, r * 1.8f, t, ink);
    c.roundedRect(cx - r * 0.33f, cy - r * 0.7f, r * 0.66f, r * 1.3f, t * 0.5f, kInk);
  } else if (word == "steer") {
    c.ring(cx, cy, r, r - t * 1.2f, ink);
    c.line({cx - r, cy}, {cx + r, cy}, t, ink);
    c.line({cx, cy}, {cx, cy + r}, t, ink);
  } else if (word == "buttons") {
    c.roundedRect(cx - r, cy - r * 0.3f, r * 0.8f, r * 0.8f, t, ink);
    c.roundedRect(cx + r * 0.2f, cy - r * 0.3f, r * 0.8f, r * 0.8f, t, ink);
  } else {
    c.text(m_font, word.substr(0, 1) == "i" ? "i" : "?", cx, cy, size, size, ink);
  }
  if (off) c.line({cx - r, cy + r}, {cx + r, cy - r}, t * 1.2f, Rgba{0.9f, 0.1f, 0.1f, 1});
}

}  // namespace artgen
