#include "backends/desktop/world_models.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "backends/desktop/world_shader.h"

namespace rl::world_models {

namespace {
// A fixed scatter: the same models on every run.
float scatter(int i, int salt) {
  const float v = std::sin(static_cast<float>(i) * 12.9898f + static_cast<float>(salt) * 78.233f) * 43758.5453f;
  return v - std::floor(v);
}
}  // namespace

void tree(MeshBuilder& b) {
  b.trim(0.36f, 0.25f, 0.15f);
  b.cylinder(Vec3(0), 0.26f, 0.16f, 2.8f, 8);
  b.cylinder(Vec3(0, 1.9f, 0), 0.1f, 0.05f, 1.3f, 6);
  // A crown of overlapping leafy clumps in the material's green, lighter on top.
  const Vec3 clumps[] = {{0, 3.5f, 0}, {0.8f, 3.1f, 0.3f}, {-0.7f, 3.2f, -0.4f}, {0.2f, 4.2f, -0.5f}, {-0.3f, 3.9f, 0.7f}};
  const float sizes[] = {1.45f, 1.0f, 1.05f, 0.95f, 0.9f};
  for (int i = 0; i < 5; ++i) {
    const float k = 0.78f + 0.22f * (clumps[i].y - 3.0f);
    b.color(k, k, k);
    b.sphere(clumps[i], sizes[i], 5, 8);
  }
}

void pineTree(MeshBuilder& b) {
  b.trim(0.33f, 0.22f, 0.13f);
  b.cylinder(Vec3(0), 0.22f, 0.12f, 1.6f, 8);
  for (int i = 0; i < 4; ++i) {
    const float k = 0.7f + 0.1f * i;
    b.color(k, k, k);
    b.cylinder(Vec3(0, 1.0f + i * 1.15f, 0), 1.9f - i * 0.4f, 0.08f, 2.1f - i * 0.2f, 10);
  }
}

void bush(MeshBuilder& b) {
  for (int i = 0; i < 4; ++i) {
    const float a = i * 1.7f, r = i ? 0.35f : 0;
    b.color(0.8f + 0.07f * i, 0.8f + 0.07f * i, 0.8f + 0.07f * i);
    b.place(Vec3(r * std::sin(a), 0.36f, r * std::cos(a)), Vec3(0, a * 40, 0), Vec3(1.2f - 0.15f * i, 0.75f, 1.0f));
    b.sphere(Vec3(0), 0.55f, 4, 7);
  }
  b.place(Mat4(1.0f));
}

void rock(MeshBuilder& b) {
  // A boulder of a few turned, faceted chunks; the material gives its stone colour.
  for (int i = 0; i < 4; ++i) {
    const float k = 0.8f + 0.2f * scatter(i, 3);
    b.color(k, k * 0.98f, k * 0.95f);
    const Vec3 at((scatter(i, 1) - 0.5f) * 0.5f, 0.25f + 0.08f * i, (scatter(i, 2) - 0.5f) * 0.4f);
    const Vec3 turn(scatter(i, 4) * 40 - 20, scatter(i, 5) * 180, scatter(i, 6) * 40 - 20);
    const Vec3 size(0.9f - 0.12f * i, 0.6f - 0.08f * i, 0.75f - 0.1f * i);
    b.place(at, turn, size);
    b.sphere(Vec3(0), 0.7f, 3, 6);
  }
  b.place(Mat4(1.0f));
}

void track(MeshBuilder& b) {
  b.quad(Vec3(-5, 0, -5), Vec3(-5, 0, 5), Vec3(5, 0, 5), Vec3(5, 0, -5), Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0));
}

void clearing(MeshBuilder& b) {
  b.cylinder(Vec3(0, -0.5f, 0), 0.5f, 0.5f, 1, 32);
}

MeshGeometry rain() {
  // Each streak is four corners at one point of the unit box; the normal carries the corner's
  // side (x: -1 or 1) and end (y: 0 top, 1 bottom), which the shader spreads and stretches.
  MeshGeometry g;
  g.surface = world_shader::kRain;
  const Vec2 corners[4] = {{-1, 0}, {1, 0}, {1, 1}, {-1, 1}};
  for (int i = 0; i < 2600; ++i) {
    const Vec3 p(scatter(i, 11), scatter(i, 12), scatter(i, 13));
    const uint32_t first = static_cast<uint32_t>(g.vertices.size());
    for (const Vec2& c : corners) {
      MeshVertex v;
      v.position = p;
      v.normal = Vec3(c.x, c.y, 0);
      v.uv = Vec2(c.x * 0.5f + 0.5f, c.y);
      g.vertices.push_back(v);
    }
    g.indices.insert(g.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  g.boundsMin = Vec3(0);
  g.boundsMax = Vec3(1);
  return g;
}

void diamond(MeshBuilder& b) {
  // A brilliant cut: a table on top, a crown of facets, the girdle and a pointed pavilion.
  const int n = 10;
  const float girdle = 0.5f, table = 0.28f, crownY = 0.18f, tableY = 0.36f, tipY = -0.5f;
  for (int i = 0; i < n; ++i) {
    const float a0 = 2 * math::kPi * i / n, a1 = 2 * math::kPi * (i + 1) / n;
    auto ring = [](float r, float a, float y) { return Vec3(r * std::sin(a), y, r * std::cos(a)); };
    const Vec3 g0 = ring(girdle, a0, crownY), g1 = ring(girdle, a1, crownY);
    const Vec3 t0 = ring(table, a0, tableY), t1 = ring(table, a1, tableY);
    b.quad(g0, g1, t1, t0);
    b.triangle(Vec3(0, tableY, 0), t0, t1);
    const Vec3 l0 = ring(girdle, a0, crownY - 0.06f), l1 = ring(girdle, a1, crownY - 0.06f);
    b.quad(l0, l1, g1, g0);
    b.triangle(Vec3(0, tipY, 0), l1, l0);
  }
}

void arrow(MeshBuilder& b) {
  // An arrow plate pointing along +z with its head raised, so a camera behind and above sees its
  // face when it points ahead, and an upright fin of the same shape along it, whose face that
  // camera sees when it points aside. Both faces bright (the material's colour) inside a dark rim
  // that keeps the shape against sky, road and grass alike.
  const std::vector<Vec2> outline = {{0, 1.25f},      {0.95f, 0.12f},   {0.34f, 0.12f}, {0.34f, -1.15f},
                                     {-0.34f, -1.15f}, {-0.34f, 0.12f}, {-0.95f, 0.12f}};
  constexpr float kRim = 0.14f, kTilt = 34, kFin = 0.62f;
  const size_t n = outline.size();
  // The rim's outer corners: each corner moved out along both its edges' normals.
  std::vector<Vec2> rim(n);
  auto outward = [&](size_t i) {
    const Vec2 e = glm::normalize(outline[(i + 1) % n] - outline[i]);
    return Vec2(-e.y, e.x);  // the outline runs clockwise seen from above: out is to the left
  };
  for (size_t i = 0; i < n; ++i) {
    const Vec2 a = outward((i + n - 1) % n), c = outward(i);
    const Vec2 miter = glm::normalize(a + c);
    rim[i] = outline[i] + miter * (kRim / std::max(0.35f, glm::dot(miter, c)));
  }
  // One plate in its own plane: `across` is where the outline's x goes, `normal` its face.
  auto plate = [&](Vec3 across, float width, Vec3 normal) {
    auto at = [&](Vec2 p) { return across * (p.x * width) + Vec3(0, 0, p.y); };
    for (const float side : {1.0f, -1.0f}) {
      const Vec3 face = normal * side;
      auto tri = [&](Vec3 p, Vec3 q, Vec3 r) {
        if (glm::dot(glm::cross(q - p, r - p), face) >= 0) b.triangle(p, q, r);
        else b.triangle(p, r, q);
      };
      b.color(1, 1, 1);
      tri(at(outline[6]), at(outline[0]), at(outline[1]));
      tri(at(outline[5]), at(outline[2]), at(outline[3]));
      tri(at(outline[5]), at(outline[3]), at(outline[4]));
      b.trim(0.1f, 0.08f, 0.05f);
      for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        tri(at(outline[i]), at(rim[i]), at(rim[j]));
        tri(at(outline[i]), at(rim[j]), at(outline[j]));
      }
    }
  };
  b.place(Vec3(0), Vec3(-kTilt, 0, 0));
  plate(Vec3(1, 0, 0), 1, Vec3(0, 1, 0));
  plate(Vec3(0, 1, 0), kFin, Vec3(1, 0, 0));
}

}  // namespace rl::world_models
