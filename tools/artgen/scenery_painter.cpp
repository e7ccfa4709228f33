/*
 * Paints the title, the landscapes and the vehicles as flat shapes laid over one another from back
 * to front, so the order of the calls is part of the picture. Positions and sizes are mainly
 * fractions of the canvas or of the given rectangle, with y growing downwards. Variety comes from
 * sines and remainders of a seed or a loop index, not from a random generator, so the same
 * arguments give the same drawing. The vehicles share one frame of lights and wheels and differ in
 * the body drawn before it.
 */
#include "scenery_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {

namespace {

constexpr float kPi = 3.14159265f;

// A k above 1 lightens and one below 1 darkens; alpha is kept. Each channel is capped at 1 on its
// own, so 0.95 with k 1.25 gives 1, not 1.19. There is no lower cap, so k must not be negative.
Rgba shade(Rgba c, float k) { return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a}; }

// A ridge line across the width: a sum of waves, `height` its mean height above `base`.
std::vector<Point> ridge(float w, float base, float height, float roughness, float seed, float bottom) {
  std::vector<Point> p;
  const int n = 96;
  for (int i = 0; i <= n; ++i) {
    const float x = w * i / n, u = static_cast<float>(i) / n;
    // Roughness scales only the two finer waves, so a low value leaves smooth hills. The peak
    // added below stands at u = fmod(seed * 0.37, 1), which is 0.48 for a seed of 1.3.
    float y = std::sin(u * 5.1f + seed) * 0.5f + std::sin(u * 11.3f + seed * 2.1f) * 0.3f * roughness +
              std::sin(u * 23.7f + seed * 0.7f) * 0.12f * roughness;
    // A peak or two stand out of the line.
    y += 0.9f * std::exp(-std::pow((u - std::fmod(seed * 0.37f, 1.0f)) * 6, 2.0f));
    // At roughness 1, y lies between -0.92 and 1.82, so the line stays between about 0.23 and 1.33
    // times `height` above `base`.
    p.push_back({x, base - height * (0.6f + 0.4f * y)});
  }
  // The line ran from left to right, so the right corner comes first; swapped, the outline would
  // cross itself.
  p.push_back({w, bottom});
  p.push_back({0, bottom});
  return p;
}

// (x, y) is the foot of the trunk. The three tiers go from the bottom up, each narrower and darker
// than the last and covering the tip beneath it. The topmost tip lies 1.19 * h above y, so h is
// not quite the full height.
void pine(Canvas& c, float x, float y, float h, Rgba leaf) {
  c.roundedRect(x - h * 0.04f, y - h * 0.25f, h * 0.08f, h * 0.25f, 0, Rgba{0.3f, 0.2f, 0.12f, 1});
  for (int i = 0; i < 3; ++i) {
    const float top = y - h * (0.45f + 0.22f * i), wid = h * (0.34f - 0.08f * i);
    c.polygon({{x, top - h * 0.3f}, {x + wid, top + h * 0.1f}, {x - wid, top + h * 0.1f}}, shade(leaf, 1 - 0.08f * i));
  }
}

}  // namespace

void paintTitle(Canvas& c, const Font* bold, const std::string& label, float x, float y, float w, float h) {
  // Without a newline nl is npos, and substr(0, npos) takes the whole label. The test for npos on
  // `sub` is needed because npos + 1 wraps to 0 and would repeat the name as the second line.
  // Further newlines stay in `sub`.
  const size_t nl = label.find('\n');
  const std::string name = label.substr(0, nl), sub = nl == std::string::npos ? "" : label.substr(nl + 1);
  const float cx = x + w / 2;
  // The ridge emblem behind the name: three peaks with snow, in a band under it.
  const float base = y + h * (sub.empty() ? 0.92f : 0.78f), peak = y + h * 0.08f;
  c.polygon({{x + w * 0.12f, base}, {x + w * 0.36f, peak + h * 0.22f}, {x + w * 0.46f, peak + h * 0.36f},
             {x + w * 0.58f, peak}, {x + w * 0.72f, peak + h * 0.3f}, {x + w * 0.8f, peak + h * 0.2f},
             {x + w * 0.9f, base}},
            Rgba{0.16f, 0.3f, 0.2f, 0.95f});
  // The snow caps repeat the summit points of the mountain polygon, at 0.58 and 0.36 of the width,
  // so a summit that moves has to be changed in both places.
  c.polygon({{x + w * 0.53f, peak + h * 0.1f}, {x + w * 0.58f, peak}, {x + w * 0.63f, peak + h * 0.1f},
             {x + w * 0.6f, peak + h * 0.13f}, {x + w * 0.58f, peak + h * 0.1f}, {x + w * 0.555f, peak + h * 0.13f}},
            Rgba{0.95f, 0.97f, 1, 1});
  c.polygon({{x + w * 0.33f, peak + h * 0.26f}, {x + w * 0.36f, peak + h * 0.22f}, {x + w * 0.39f, peak + h * 0.26f}},
            Rgba{0.95f, 0.97f, 1, 1});
  // A dirt track curls out from under the name.
  c.polygon({{cx - w * 0.02f, base}, {cx + w * 0.02f, base}, {cx + w * 0.16f, y + h}, {cx - w * 0.06f, y + h}},
            Rgba{0.62f, 0.44f, 0.26f, 0.9f});
  // A second line makes the name shrink from 0.62 to 0.5 of h and move up from 0.5 to 0.42, which
  // leaves room for the strip that starts at 0.76.
  const float nameY = y + h * (sub.empty() ? 0.5f : 0.42f), nameH = h * (sub.empty() ? 0.62f : 0.5f);
  const float ow = std::max(2.0f * c.unit(), nameH * 0.07f);
  // The shadow: one translucent black for every part, shifted right and down by an amount tied to
  // the outline width. It has to come before the gold name, which covers most of it.
  c.text(bold, name, cx + ow * 0.6f, nameY + ow, nameH, w * 0.96f, Rgba{0, 0, 0, 0.45f}, Rgba{0, 0, 0, 0.45f},
         Rgba{0, 0, 0, 0.45f}, ow);
  c.text(bold, name, cx, nameY, nameH, w * 0.96f, Rgba{1, 0.9f, 0.35f, 1}, Rgba{0.95f, 0.5f, 0.08f, 1},
         Rgba{0.22f, 0.12f, 0.05f, 1}, ow);
  if (!sub.empty()) {
    const float subH = h * 0.16f;
    // The strip is 1.3 times as high as its text, so the text's position at 0.65 of the text
    // height is the middle of the strip.
    c.roundedRect(cx - w * 0.3f, y + h * 0.76f, w * 0.6f, subH * 1.3f, subH * 0.3f, Rgba{0.2f, 0.12f, 0.06f, 0.85f});
    c.text(bold, sub, cx, y + h * 0.76f + subH * 0.65f, subH, w * 0.56f, Rgba{1, 1, 1, 1});
  }
}

// `variant` should be zero or more, since remainders of negative numbers are negative and would
// put pines beyond the left edge. The horizon repeats every three variants (0.5, 0.54, 0.58 of the
// height), while the sun's place and the bend of the track alternate between even and odd ones;
// the seed changes with each.
void paintLandscape(Canvas& c, int variant) {
  const float w = c.width(), h = c.height(), seed = 1.3f + variant * 2.17f;
  const float horizon = h * (0.5f + 0.04f * (variant % 3));
  // Sky: deep blue above, hazy and warm at the horizon.
  c.roundedRect(0, 0, w, horizon + 2, 0, Rgba{0.22f, 0.45f, 0.82f, 1}, Rgba{0.78f, 0.87f, 0.95f, 1});
  c.circle(w * (0.75f - 0.1f * (variant % 2)), horizon * 0.35f, h * 0.07f, Rgba{1, 0.97f, 0.85f, 0.95f});
  // The halo is wider than the disc and goes over it, which works because it is mostly
  // transparent.
  c.circle(w * (0.75f - 0.1f * (variant % 2)), horizon * 0.35f, h * 0.11f, Rgba{1, 0.95f, 0.8f, 0.2f});
  for (int i = 0; i < 5; ++i) {
    // fmod brings a cloud pushed past the right edge back in from the left. The seed's shift is a
    // fixed length, not a share of w, so clouds sit elsewhere on a canvas of another width.
    const float cx = std::fmod(w * (0.13f + 0.23f * i) + seed * 97, w), cy = horizon * (0.18f + 0.09f * (i % 3));
    for (int k = 0; k < 4; ++k)
      c.circle(cx + (k - 1.5f) * h * 0.04f, cy + (k % 2) * h * 0.01f, h * (0.03f + 0.012f * (k % 2 ? 1 : 2)),
               Rgba{1, 1, 1, 0.75f});
  }
  // Far mountains in haze, nearer ones darker, then the green hills.
  c.polygon(ridge(w, horizon + h * 0.02f, h * 0.2f, 1.0f, seed, h), Rgba{0.5f, 0.6f, 0.72f, 1});
  // Each ridge is filled down to the bottom edge and covers the foot of the one behind. The
  // differing seed offsets keep the outlines from running parallel.
  c.polygon(ridge(w, horizon + h * 0.05f, h * 0.12f, 0.8f, seed + 2.4f, h), Rgba{0.36f, 0.46f, 0.42f, 1});
  c.polygon(ridge(w, horizon + h * 0.12f, h * 0.08f, 0.5f, seed + 4.1f, h), Rgba{0.3f, 0.5f, 0.24f, 1});
  // The foreground meadow, lighter towards the viewer.
  c.roundedRect(0, horizon + h * 0.14f, w, h - horizon - h * 0.14f, 0, Rgba{0.34f, 0.55f, 0.22f, 1},
                Rgba{0.45f, 0.62f, 0.26f, 1});
  c.polygon(ridge(w, horizon + h * 0.2f, h * 0.05f, 0.4f, seed + 7.7f, h), Rgba{0.38f, 0.58f, 0.24f, 1});
  // The dirt track: a band that narrows and swings towards the horizon.
  const float top = horizon + h * 0.13f, swing = (variant % 2 ? -1.0f : 1.0f) * w * 0.18f;
  // Row i of both edges has the same y, and the ruts, stones and pines below all index these rows.
  // Row 0 is the far end.
  std::vector<Point> left, right;
  for (int i = 0; i <= 40; ++i) {
    const float t = static_cast<float>(i) / 40;  // 0 far, 1 near
    // Squaring t crowds the rows near the horizon, which gives the perspective. The width grows
    // likewise, from 0.012 of w to 0.652. At t = 1 the sine is 0, so the track always starts in
    // the middle of the bottom edge; at t = 0 it has swung about 0.09 of w aside.
    const float yy = top + (h - top) * t * t;
    const float centre = w * 0.5f + swing * std::sin((1 - t) * 2.6f) * (1 - t * 0.6f);
    const float half = w * (0.006f + 0.32f * t * t);
    left.push_back({centre - half, yy});
    right.push_back({centre + half, yy});
  }
  // Down the left edge and back up the right one, so the outline does not cross itself.
  std::vector<Point> track = left;
  track.insert(track.end(), right.rbegin(), right.rend());
  c.polygon(track, Rgba{0.6f, 0.44f, 0.28f, 1});
  // Ruts and verges give the track its dirt.
  for (float k : {0.35f, 0.65f}) {
    // Starts at row 8, leaving out the thin far end, and stops at 39 because row i + 1 is read and
    // 40 is the last.
    for (int i = 8; i < 40; ++i) {
      const Point a{left[i].x + (right[i].x - left[i].x) * k, left[i].y};
      const Point b{left[i + 1].x + (right[i + 1].x - left[i + 1].x) * k, left[i + 1].y};
      c.line(a, b, std::max(c.unit(), (right[i].x - left[i].x) * 0.06f), Rgba{0.45f, 0.32f, 0.2f, 0.8f});
    }
  }
  for (int i = 0; i < 60; ++i) {
    // 7 and 30 share no factor, so the 60 stones fall on each of the rows 10 to 39 exactly twice.
    // The 37 scatters them across the track in the same way: stone 1 lies on row 17, at 0.37 of
    // the width.
    const int row = 10 + (i * 7) % 30;
    const float t = static_cast<float>(i * 37 % 100) / 100;
    const float x = left[row].x + (right[row].x - left[row].x) * t;
    c.circle(x, left[row].y + (i % 3) * c.unit(), std::max(0.8f * c.unit(), (right[row].x - left[row].x) * 0.006f),
             Rgba{0.78f, 0.66f, 0.5f, 0.8f});
  }
  // Pines on the hills, larger when nearer.
  for (int i = 0; i < 14; ++i) {
    // Steps of 0.381 wrapped at 1 spread the trees without a visible pattern: for variant 0 they
    // begin at 0.07, 0.451, 0.832, 0.213.
    const float u = std::fmod(0.07f + i * 0.381f + variant * 0.13f, 1.0f);
    const float x = w * u, near = static_cast<float>(i % 4) / 3;
    const float y = horizon + h * (0.15f + 0.12f * near);
    // Undoes the t * t spacing of the rows to find the one at the tree's foot. For variant 0 and
    // near = 1, (y - top) / (h - top) is 0.14 / 0.37, whose root times 40 is 24.6, so row 24. The
    // inner max keeps the root from a negative number.
    const int row = std::clamp(static_cast<int>((std::sqrt(std::max(0.0f, (y - top) / (h - top)))) * 40), 0, 40);
    // A tree on the track, or within 0.05 of h beside it, is left out rather than moved, so fewer
    // than fourteen may appear.
    if (x > left[row].x - h * 0.05f && x < right[row].x + h * 0.05f) continue;
    pine(c, x, y, h * (0.08f + 0.1f * near), Rgba{0.14f, 0.36f, 0.18f, 1});
  }
}

// The body comes first, then the shine and lights, and the wheels last so that they cover the
// lower edge of the body. A model that no branch below names gets the shine, lights and wheels
// without a body.
void paintVehicleSide(Canvas& c, const std::string& model, Rgba body, float x, float y, float w, float h) {
  // Model coordinates: u from the rear (0) to the front (1), v from the ground (0) up (1).
  auto P = [&](float u, float v) { return Point{x + u * w, y + h - v * h}; };
  auto poly = [&](std::initializer_list<std::pair<float, float>> uv, Rgba col) {
    std::vector<Point> p;
    for (auto [u, v] : uv) p.push_back(P(u, v));
    c.polygon(p, col);
  };
  const Rgba glass{0.2f, 0.3f, 0.42f, 1}, dark{0.1f, 0.1f, 0.11f, 1}, rim{0.78f, 0.8f, 0.83f, 1};
  const Rgba hi = shade(body, 1.25f), lo = shade(body, 0.7f);
  // The wheel radius is a share of h, the rear and front hubs are shares of w. Hatchback and sedan
  // keep these defaults; the other bodies override what differs, and must do so before the wheel
  // loop at the end.
  struct Shape {
    float wheelR = 0.15f, rear = 0.2f, front = 0.8f;
  } s;
  const bool jeepLike = model == "jeep" || model == "hardtop" || model == "safari" || model == "army";
  if (model == "hatchback") {
    poly({{0.04f, 0.2f}, {0.96f, 0.2f}, {0.97f, 0.38f}, {0.9f, 0.46f}, {0.66f, 0.5f}, {0.5f, 0.8f}, {0.14f, 0.8f},
          {0.06f, 0.5f}, {0.03f, 0.4f}},
         body);
    poly({{0.17f, 0.52f}, {0.32f, 0.52f}, {0.32f, 0.74f}, {0.19f, 0.74f}}, glass);
    poly({{0.35f, 0.52f}, {0.6f, 0.52f}, {0.49f, 0.74f}, {0.35f, 0.74f}}, glass);
  } else if (model == "sedan") {
    poly({{0.02f, 0.2f}, {0.98f, 0.2f}, {0.98f, 0.38f}, {0.92f, 0.45f}, {0.7f, 0.47f}, {0.58f, 0.74f},
          {0.32f, 0.74f}, {0.2f, 0.48f}, {0.04f, 0.46f}, {0.01f, 0.36f}},
         body);
    poly({{0.25f, 0.49f}, {0.43f, 0.49f}, {0.43f, 0.69f}, {0.34f, 0.69f}}, glass);
    poly({{0.46f, 0.49f}, {0.65f, 0.49f}, {0.56f, 0.69f}, {0.46f, 0.69f}}, glass);
  } else if (model == "pickup") {
    s.wheelR = 0.16f;
    poly({{0.02f, 0.24f}, {0.98f, 0.24f}, {0.98f, 0.46f}, {0.92f, 0.53f}, {0.74f, 0.55f}, {0.66f, 0.84f},
          {0.44f, 0.84f}, {0.42f, 0.55f}, {0.02f, 0.55f}},
         body);
    poly({{0.05f, 0.55f}, {0.4f, 0.55f}, {0.4f, 0.6f}, {0.05f, 0.6f}}, lo);
    poly({{0.47f, 0.57f}, {0.69f, 0.57f}, {0.64f, 0.79f}, {0.47f, 0.79f}}, glass);
  } else if (model == "sports") {
    s.wheelR = 0.13f;
    s.rear = 0.19f;
    poly({{0.02f, 0.17f}, {0.99f, 0.17f}, {0.99f, 0.26f}, {0.8f, 0.38f}, {0.62f, 0.42f}, {0.5f, 0.6f},
          {0.3f, 0.6f}, {0.12f, 0.44f}, {0.02f, 0.42f}},
         body);
    poly({{0.3f, 0.43f}, {0.58f, 0.43f}, {0.49f, 0.56f}, {0.33f, 0.56f}}, glass);
    poly({{0.0f, 0.44f}, {0.12f, 0.44f}, {0.12f, 0.5f}, {0.0f, 0.52f}}, dark);  // the spoiler
  } else if (model == "suv" || model == "crossover") {
    s.wheelR = 0.16f;
    // The two models share their outline except at the tail: the crossover's rear roof corner
    // moves forward from 0.06 to 0.16 and the edge below it drops from 0.84 to 0.7, which slopes
    // the back.
    const bool round = model == "crossover";
    poly({{0.03f, 0.22f}, {0.97f, 0.22f}, {0.98f, 0.45f}, {0.9f, 0.52f}, {0.74f, 0.55f}, {0.62f, 0.86f},
          {round ? 0.16f : 0.06f, 0.86f}, {0.04f, round ? 0.7f : 0.84f}, {0.03f, 0.5f}},
         body);
    poly({{0.09f, 0.58f}, {0.3f, 0.58f}, {0.3f, 0.8f}, {round ? 0.17f : 0.09f, 0.8f}}, glass);
    poly({{0.33f, 0.58f}, {0.5f, 0.58f}, {0.5f, 0.8f}, {0.33f, 0.8f}}, glass);
    poly({{0.53f, 0.58f}, {0.7f, 0.58f}, {0.61f, 0.8f}, {0.53f, 0.8f}}, glass);
    if (round) {
      c.circle(P(0.02f, 0.44f).x, P(0.02f, 0.44f).y, h * 0.13f, dark);  // the spare wheel on the tailgate
      c.circle(P(0.02f, 0.44f).x, P(0.02f, 0.44f).y, h * 0.06f, rim);
    } else {
      poly({{0.1f, 0.88f}, {0.58f, 0.88f}, {0.58f, 0.91f}, {0.1f, 0.91f}}, dark);  // the roof rack
    }
  } else if (jeepLike) {
    // Four models share this lower body and windscreen; only what stands on it differs.
    s.wheelR = 0.18f;
    s.rear = 0.19f;
    s.front = 0.79f;
    poly({{0.04f, 0.25f}, {0.97f, 0.25f}, {0.97f, 0.52f}, {0.62f, 0.55f}, {0.04f, 0.55f}}, body);
    // The windscreen frame stands upright over the bonnet.
    poly({{0.6f, 0.55f}, {0.63f, 0.55f}, {0.59f, 0.82f}, {0.56f, 0.82f}}, dark);
    if (model == "jeep") {
      c.line(P(0.2f, 0.55f), P(0.24f, 0.84f), h * 0.04f, dark);  // the roll bar
      c.line(P(0.24f, 0.84f), P(0.4f, 0.84f), h * 0.04f, dark);
      c.line(P(0.4f, 0.84f), P(0.42f, 0.55f), h * 0.04f, dark);
    } else if (model == "army") {
      poly({{0.04f, 0.55f}, {0.58f, 0.55f}, {0.57f, 0.8f}, {0.5f, 0.86f}, {0.1f, 0.86f}, {0.04f, 0.78f}},
           shade(body, 0.8f));  // the canvas cover
      const Point st = P(0.45f, 0.4f);
      std::vector<Point> pts;
      for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart with the long and short radius in turn make a five-pointed
        // star. At i = 0 the sine is 0 and the cosine 1, so the first tip points straight up.
        const float a = kPi * i / 5, r = i % 2 ? h * 0.035f : h * 0.09f;
        pts.push_back({st.x + r * std::sin(a), st.y - r * std::cos(a)});
      }
      c.polygon(pts, Rgba{0.95f, 0.95f, 0.9f, 1});
    } else {
      // Hardtop and safari both come here; the safari then adds a rack, three lamps and the
      // snorkel.
      poly({{0.04f, 0.55f}, {0.58f, 0.55f}, {0.56f, 0.86f}, {0.05f, 0.86f}}, body);  // the hard top
      poly({{0.1f, 0.6f}, {0.3f, 0.6f}, {0.3f, 0.8f}, {0.1f, 0.8f}}, glass);
      poly({{0.33f, 0.6f}, {0.53f, 0.6f}, {0.52f, 0.8f}, {0.33f, 0.8f}}, glass);
      if (model == "safari") {
        poly({{0.06f, 0.88f}, {0.56f, 0.88f}, {0.56f, 0.92f}, {0.06f, 0.92f}}, dark);
        for (float u : {0.4f, 0.46f, 0.52f}) c.circle(P(u, 0.95f).x, P(u, 0.95f).y, h * 0.025f, Rgba{1, 0.95f, 0.6f, 1});
        c.line(P(0.66f, 0.52f), P(0.64f, 0.8f), h * 0.035f, dark);  // the snorkel
      }
    }
    poly({{0.04f, 0.48f}, {0.97f, 0.48f}, {0.97f, 0.5f}, {0.04f, 0.5f}}, lo);
  }
  // A shine along the top of the body and the lights at both ends.
  poly({{0.1f, 0.4f}, {0.9f, 0.4f}, {0.9f, 0.42f}, {0.1f, 0.42f}}, Rgba{hi.r, hi.g, hi.b, 0.6f});
  // P gives the upper left corner and the lamp extends downwards from it, so it covers v from 0.42
  // to 0.36.
  c.roundedRect(P(0.93f, 0.42f).x, P(0.93f, 0.42f).y, w * 0.05f, h * 0.06f, h * 0.02f, Rgba{1, 0.95f, 0.65f, 1});
  c.roundedRect(P(0.015f, 0.42f).x, P(0.015f, 0.42f).y, w * 0.035f, h * 0.06f, h * 0.02f, Rgba{0.9f, 0.1f, 0.08f, 1});
  // Wheels in their arches.
  for (float u : {s.rear, s.front}) {
    // The hub sits one radius above the ground, so the tyre just touches the bottom of the
    // rectangle.
    const Point hub = P(u, s.wheelR);
    const float r = s.wheelR * h;
    // Largest first: each smaller circle leaves a ring of the one before it visible.
    c.circle(hub.x, hub.y, r * 1.18f, shade(body, 0.45f));
    c.circle(hub.x, hub.y, r, dark);
    c.circle(hub.x, hub.y, r * 0.55f, rim);
    c.circle(hub.x, hub.y, r * 0.18f, Rgba{0.4f, 0.42f, 0.45f, 1});
  }
}

}  // namespace artgen
