// Builds meshes from simple parts (boxes, cylinders, cones, spheres,
// quads), each part under the current placement matrix and in its own
// colour. Used for the built-in shapes and the game's simple models.
#pragma once

#include "backends/desktop/mesh_geometry.h"

namespace rl {

class MeshBuilder {
 public:
  // Placement of the following parts (identity at the start).
  void place(const Mat4& m) { m_place = m; }
  void place(Vec3 position, Vec3 eulerDegrees = Vec3(0), Vec3 scale = Vec3(1));
  void color(float r, float g, float b, float a = 1) { m_color = packColor(r, g, b, a); }
  // Parts in their own colour, whatever the material's (glass, tyres, chrome), and lamps
  // that also glow; the world shader reads the kind from the vertex alpha.
  void trim(float r, float g, float b) { m_color = packColor(r, g, b, kTrimAlpha); }
  void lamp(float r, float g, float b) { m_color = packColor(r, g, b, kLampAlpha); }
  static constexpr float kTrimAlpha = 0.8f, kLampAlpha = 0.5f;

  // A box of `size` centred on `center`.
  void box(Vec3 center, Vec3 size);
  // A cylinder (or cone/frustum) standing on `base` along +y.
  void cylinder(Vec3 base, float bottomRadius, float topRadius, float height, int segments, bool caps = true);
  void sphere(Vec3 center, float radius, int rings, int segments);
  // A flat quad with corners a, b, c, d (front side by the winding rule).
  void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 ua = Vec2(0, 0), Vec2 ub = Vec2(1, 0), Vec2 uc = Vec2(1, 1),
            Vec2 ud = Vec2(0, 1));
  void triangle(Vec3 a, Vec3 b, Vec3 c);
  // A convex side profile (points as (z, y), in either turning order, no repeats) extruded
  // across x from x0 to x1, closed at both ends.
  void prism(const std::vector<Vec2>& profile, float x0, float x1);

  MeshGeometry build();

 private:
  uint32_t vertex(Vec3 p, Vec3 n, Vec2 uv);

  MeshGeometry m_geometry;
  Mat4 m_place{1.0f};
  uint32_t m_color = 0xffffffffu;
};

}  // namespace rl
