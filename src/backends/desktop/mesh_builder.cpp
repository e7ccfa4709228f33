/*
 * Collects vertices and indices for simple solids and hands them over as one mesh. The shape
 * methods end in vertex(), which applies the current placement and colour, so place() and the
 * colour setters must come before the part they affect. Flat parts go through triangle() and
 * quad(), which derive one normal from the corner order, while cylinder sides and spheres supply
 * smooth normals themselves. build() finishes the mesh and returns the builder to its starting
 * state.
 */
#include "backends/desktop/mesh_builder.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace rl {

// Clamps each channel to 0..1 and rounds it to a byte, R lowest and A highest: 0.8 becomes 204 and
// 0.5 becomes 128.
uint32_t packColor(float r, float g, float b, float a) {
  auto byte = [](float v) { return static_cast<uint32_t>(std::lround(math::clamp01(v) * 255.0f)); };
  return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

// Measured from the mesh's origin, not from the middle of its bounds, so an off-centre mesh gets a
// larger radius. Comparing squares leaves a single root for the end.
float MeshGeometry::radius() const {
  float r2 = 0;
  for (const MeshVertex& v : vertices) r2 = std::max(r2, glm::dot(v.position, v.position));
  return std::sqrt(r2);
}

void MeshGeometry::computeBounds() {
  if (vertices.empty()) return;
  boundsMin = boundsMax = vertices[0].position;
  for (const MeshVertex& v : vertices) {
    boundsMin = glm::min(boundsMin, v.position);
    boundsMax = glm::max(boundsMax, v.position);
  }
}

// Scales first, then turns, then moves. It replaces the former placement and does not add to it.
void MeshBuilder::place(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
  m_place = glm::translate(Mat4(1.0f), position) * glm::mat4_cast(math::euler(eulerDegrees)) *
            glm::scale(Mat4(1.0f), scale);
}

uint32_t MeshBuilder::vertex(Vec3 p, Vec3 n, Vec2 uv) {
  MeshVertex v;
  v.position = Vec3(m_place * Vec4(p, 1));
  // The inverse transpose keeps normals perpendicular under uneven scale: scale (2, 1, 1) turns
  // the direction (1, 1, 0) into (0.5, 1, 0). The placement must be invertible, so no scale
  // component may be zero.
  v.normal = glm::normalize(Vec3(glm::transpose(glm::inverse(glm::mat3(m_place))) * n));
  v.uv = uv;
  v.color = m_color;
  m_geometry.vertices.push_back(v);
  return static_cast<uint32_t>(m_geometry.vertices.size() - 1);
}

void MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c) {
  // The corners must not lie on one line, or the cross product is zero and has no direction to
  // normalise.
  const Vec3 n = glm::normalize(glm::cross(b - a, c - a));
  const uint32_t i = vertex(a, n, {0, 0});
  vertex(b, n, {1, 0});
  vertex(c, n, {0.5f, 1});
  m_geometry.indices.insert(m_geometry.indices.end(), {i, i + 1, i + 2});
}

void MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 ua, Vec2 ub, Vec2 uc, Vec2 ud) {
  // The normal comes from a, b and c alone, so d is expected to lie in their plane.
  const Vec3 n = glm::normalize(glm::cross(b - a, c - a));
  const uint32_t i = vertex(a, n, ua);
  vertex(b, n, ub);
  vertex(c, n, uc);
  vertex(d, n, ud);
  m_geometry.indices.insert(m_geometry.indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
}

void MeshBuilder::prism(const std::vector<Vec2>& zy, float x0, float x1) {
  const size_t n = zy.size();
  if (n < 3 || x1 <= x0) return;
  Vec2 centre(0);
  for (const Vec2& p : zy) centre += p;
  centre /= static_cast<float>(n);
  for (size_t i = 0; i < n; ++i) {
    const Vec2 p = zy[i], q = zy[(i + 1) % n];
    // Profile points hold z in x and y in y, hence the swapped components.
    const Vec3 a(x0, p.y, p.x), b(x0, q.y, q.x), c(x1, q.y, q.x), d(x1, p.y, p.x);
    const Vec2 mid = (p + q) * 0.5f - centre;
    // Wind each side so it faces away from the profile's middle.
    if (glm::dot(glm::cross(b - a, c - a), Vec3(0, mid.y, mid.x)) >= 0) quad(a, b, c, d);
    else quad(d, c, b, a);
  }
  // Closes both ends with a fan from corner 0, which covers the profile because it is convex; five
  // corners give three triangles an end.
  for (size_t i = 1; i + 1 < n; ++i)
    for (float x : {x0, x1}) {
      const Vec3 a(x, zy[0].y, zy[0].x), b(x, zy[i].y, zy[i].x), c(x, zy[i + 1].y, zy[i + 1].x);
      const float outward = x == x1 ? 1.0f : -1.0f;
      if (glm::cross(b - a, c - a).x * outward >= 0) triangle(a, b, c);
      else triangle(a, c, b);
    }
}

void MeshBuilder::box(Vec3 c, Vec3 s) {
  const Vec3 h = s * 0.5f;
  auto P = [&](float x, float y, float z) { return c + Vec3(x * h.x, y * h.y, z * h.z); };
  // Each face seen from outside, corners counter-clockwise by the winding rule.
  quad(P(-1, -1, 1), P(1, -1, 1), P(1, 1, 1), P(-1, 1, 1));      // +z
  quad(P(1, -1, -1), P(-1, -1, -1), P(-1, 1, -1), P(1, 1, -1));  // -z
  quad(P(1, -1, 1), P(1, -1, -1), P(1, 1, -1), P(1, 1, 1));      // +x
  quad(P(-1, -1, -1), P(-1, -1, 1), P(-1, 1, 1), P(-1, 1, -1));  // -x
  quad(P(-1, 1, 1), P(1, 1, 1), P(1, 1, -1), P(-1, 1, -1));      // +y
  quad(P(-1, -1, -1), P(1, -1, -1), P(1, -1, 1), P(-1, -1, 1));  // -y
}

void MeshBuilder::cylinder(Vec3 base, float r0, float r1, float height, int segments, bool caps) {
  segments = std::max(3, segments);
  // Tilts the side normals by the taper: radii 0.5 to 0 over height 1 give slope 0.5, and (1, 0.5)
  // is perpendicular to the side's direction (-0.5, 1). The lower limit avoids dividing by zero.
  const float slope = (r0 - r1) / std::max(height, 1e-4f);
  for (int i = 0; i < segments; ++i) {
    const float a0 = 2 * math::kPi * i / segments, a1 = 2 * math::kPi * (i + 1) / segments;
    const Vec3 d0(std::sin(a0), 0, std::cos(a0)), d1(std::sin(a1), 0, std::cos(a1));
    const Vec3 n0 = glm::normalize(d0 + Vec3(0, slope, 0)), n1 = glm::normalize(d1 + Vec3(0, slope, 0));
    const Vec3 b0 = base + d0 * r0, b1 = base + d1 * r0, t0 = base + Vec3(0, height, 0) + d0 * r1,
               t1 = base + Vec3(0, height, 0) + d1 * r1;
    const float u0 = static_cast<float>(i) / segments, u1 = static_cast<float>(i + 1) / segments;
    // Smooth sides: normals per column.
    const uint32_t k = vertex(b0, n0, {u0, 0});
    vertex(t0, n0, {u0, 1});
    vertex(t1, n1, {u1, 1});
    vertex(b1, n1, {u1, 0});
    // Outward by the winding rule: b0 -> b1 -> t1 runs counter-clockwise seen from outside.
    m_geometry.indices.insert(m_geometry.indices.end(), {k, k + 3, k + 2, k, k + 2, k + 1});
    if (caps) {
      const Vec3 top = base + Vec3(0, height, 0);
      // A radius of zero has no disc to close, and its triangles would have no area to take a
      // normal from.
      if (r1 > 0) triangle(top, t0, t1);
      if (r0 > 0) triangle(base, b1, b0);
    }
  }
}

void MeshBuilder::sphere(Vec3 c, float r, int rings, int segments) {
  rings = std::max(2, rings);
  segments = std::max(3, segments);
  // The builder may already hold other parts, so this part's indices start from here.
  const uint32_t first = static_cast<uint32_t>(m_geometry.vertices.size());
  for (int y = 0; y <= rings; ++y) {
    const float v = static_cast<float>(y) / rings, phi = math::kPi * v;
    // The last column repeats the first one's positions with u = 1, so the picture does not run
    // backwards across the seam. 12 rings and 18 segments give 13 * 19 = 247 vertices.
    for (int x = 0; x <= segments; ++x) {
      const float u = static_cast<float>(x) / segments, theta = 2 * math::kPi * u;
      const Vec3 n(std::sin(phi) * std::sin(theta), -std::cos(phi), std::sin(phi) * std::cos(theta));
      vertex(c + n * r, n, {u, v});
    }
  }
  const uint32_t row = static_cast<uint32_t>(segments + 1);
  for (int y = 0; y < rings; ++y)
    for (int x = 0; x < segments; ++x) {
      const uint32_t a = first + y * row + x, b = a + 1, d = a + row, e = d + 1;
      m_geometry.indices.insert(m_geometry.indices.end(), {a, b, e, a, e, d});
    }
}

MeshGeometry MeshBuilder::build() {
  m_geometry.computeBounds();
  MeshGeometry out = std::move(m_geometry);
  // The moved-from geometry is replaced so that the next mesh starts empty, with default bounds
  // and surface.
  m_geometry = MeshGeometry{};
  m_place = Mat4(1.0f);
  m_color = 0xffffffffu;
  return out;
}

}  // namespace rl
