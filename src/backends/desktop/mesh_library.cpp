#include "backends/desktop/mesh_library.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>

#include "backends/desktop/mesh_builder.h"
#include "engine/render/builtin_meshes.h"

namespace rl {

namespace {

using Make = std::function<void(MeshBuilder&)>;

void wheelAt(MeshBuilder& b, Vec3 at, float radius, float width) {
  // A cylinder lying along x: tyre dark, hub light.
  b.place(at, Vec3(0, 0, 90));
  b.color(0.08f, 0.08f, 0.08f);
  b.cylinder(Vec3(0, -width / 2, 0), radius, radius, width, 14);
  b.color(0.7f, 0.7f, 0.72f);
  b.cylinder(Vec3(0, -width / 2 - 0.01f, 0), radius * 0.5f, radius * 0.5f, width + 0.02f, 10);
  b.place(Mat4(1.0f));
}

struct CarShape {
  float width, length, bodyHeight, bodyLift, cabinHeight, cabinLength, cabinShift, wheelRadius;
  bool openTop = false;
};

void car(MeshBuilder& b, const CarShape& s) {
  const float bodyY = s.bodyLift + s.bodyHeight / 2;
  b.color(1, 1, 1);  // the body takes the material's colour
  b.box(Vec3(0, bodyY, 0), Vec3(s.width, s.bodyHeight, s.length));
  const float cabinY = s.bodyLift + s.bodyHeight + s.cabinHeight / 2;
  if (s.openTop) {
    b.color(0.15f, 0.15f, 0.15f);
    for (float x : {-1.0f, 1.0f})
      b.box(Vec3(x * (s.width / 2 - 0.08f), cabinY, s.cabinShift), Vec3(0.1f, s.cabinHeight, 0.1f));
    b.box(Vec3(0, cabinY + s.cabinHeight / 2, s.cabinShift), Vec3(s.width - 0.1f, 0.1f, 0.1f));
    b.color(0.25f, 0.5f, 0.7f, 1);
    b.box(Vec3(0, s.bodyLift + s.bodyHeight + 0.25f, s.cabinShift + s.cabinLength / 2), Vec3(s.width * 0.9f, 0.5f, 0.06f));
  } else {
    b.color(0.9f, 0.9f, 0.92f);
    b.box(Vec3(0, cabinY, s.cabinShift), Vec3(s.width * 0.88f, s.cabinHeight, s.cabinLength));
    b.color(0.12f, 0.16f, 0.22f);  // glass just outside the cabin
    b.box(Vec3(0, cabinY + 0.02f, s.cabinShift), Vec3(s.width * 0.9f, s.cabinHeight * 0.7f, s.cabinLength * 0.92f));
  }
  b.color(1, 0.95f, 0.6f);
  for (float x : {-1.0f, 1.0f}) b.box(Vec3(x * s.width * 0.33f, bodyY + 0.05f, s.length / 2), Vec3(0.3f, 0.15f, 0.04f));
  b.color(0.8f, 0.05f, 0.05f);
  for (float x : {-1.0f, 1.0f}) b.box(Vec3(x * s.width * 0.36f, bodyY + 0.05f, -s.length / 2), Vec3(0.3f, 0.15f, 0.04f));
  const float wx = s.width / 2 - 0.05f, wz = s.length / 2 - s.wheelRadius - 0.25f;
  for (float x : {-wx, wx})
    for (float z : {-wz, wz}) wheelAt(b, Vec3(x, s.wheelRadius, z), s.wheelRadius, 0.3f);
}

void tree(MeshBuilder& b, bool pine) {
  b.color(0.45f, 0.3f, 0.15f);
  b.cylinder(Vec3(0), 0.25f, 0.18f, pine ? 1.5f : 2.5f, 8);
  b.color(pine ? 0.1f : 0.2f, pine ? 0.42f : 0.55f, pine ? 0.18f : 0.2f);
  if (pine) {
    for (int i = 0; i < 3; ++i) b.cylinder(Vec3(0, 1.2f + i * 1.4f, 0), 1.8f - i * 0.45f, 0, 2.4f, 9);
  } else {
    b.sphere(Vec3(0, 3.6f, 0), 1.7f, 6, 9);
  }
}

const std::unordered_map<std::string, Make>& makers() {
  static const std::unordered_map<std::string, Make> kMakers = {
      {"Cube", [](MeshBuilder& b) { b.box(Vec3(0), Vec3(1)); }},
      {"Sphere", [](MeshBuilder& b) { b.sphere(Vec3(0), 0.5f, 12, 18); }},
      {"Cylinder", [](MeshBuilder& b) { b.cylinder(Vec3(0, -1, 0), 0.5f, 0.5f, 2, 20); }},
      {"Capsule",
       [](MeshBuilder& b) {
         b.cylinder(Vec3(0, -0.5f, 0), 0.5f, 0.5f, 1, 18, false);
         b.sphere(Vec3(0, 0.5f, 0), 0.5f, 8, 18);
         b.sphere(Vec3(0, -0.5f, 0), 0.5f, 8, 18);
       }},
      {"Cone", [](MeshBuilder& b) { b.cylinder(Vec3(0, -0.5f, 0), 0.5f, 0, 1, 18); }},
      {"Plane",
       [](MeshBuilder& b) { b.quad(Vec3(-5, 0, -5), Vec3(-5, 0, 5), Vec3(5, 0, 5), Vec3(5, 0, -5), Vec2(0, 0), Vec2(0, 1), Vec2(1, 1),
                Vec2(1, 0)); }},
      {"Quad",
       [](MeshBuilder& b) {
         // Faces -z, towards a camera looking along +z.
         b.quad(Vec3(0.5f, -0.5f, 0), Vec3(-0.5f, -0.5f, 0), Vec3(-0.5f, 0.5f, 0), Vec3(0.5f, 0.5f, 0), Vec2(1, 0),
                Vec2(0, 0), Vec2(0, 1), Vec2(1, 1));
       }},
      {"Vehicle", [](MeshBuilder& b) { car(b, {1.8f, 4.2f, 0.6f, 0.35f, 0.55f, 2.1f, -0.2f, 0.36f}); }},
      {"Sedan", [](MeshBuilder& b) { car(b, {1.8f, 4.4f, 0.55f, 0.35f, 0.55f, 2.3f, -0.2f, 0.35f}); }},
      {"SportsCar", [](MeshBuilder& b) { car(b, {1.9f, 4.3f, 0.45f, 0.28f, 0.4f, 1.7f, -0.3f, 0.33f}); }},
      {"SUV", [](MeshBuilder& b) { car(b, {2.0f, 4.6f, 0.8f, 0.5f, 0.7f, 2.8f, -0.4f, 0.45f}); }},
      {"Jeep", [](MeshBuilder& b) { car(b, {1.9f, 3.8f, 0.7f, 0.55f, 0.75f, 1.8f, -0.5f, 0.48f, true}); }},
      {"Truck",
       [](MeshBuilder& b) {
         car(b, {2.3f, 7.0f, 0.6f, 0.55f, 1.1f, 1.8f, 2.2f, 0.5f});
         b.color(0.85f, 0.85f, 0.85f);
         b.box(Vec3(0, 2.2f, -1.2f), Vec3(2.3f, 2.1f, 4.4f));
       }},
      {"Wheel", [](MeshBuilder& b) { wheelAt(b, Vec3(0), 0.5f, 0.3f); }},
      {"Gate",
       [](MeshBuilder& b) {
         for (float x : {-4.0f, 4.0f}) {
           b.color(1, 1, 1);
           b.box(Vec3(x, 2.5f, 0), Vec3(0.5f, 5, 0.5f));
           b.color(0.15f, 0.15f, 0.15f);
           b.box(Vec3(x, 0.15f, 0), Vec3(0.8f, 0.3f, 0.8f));
         }
         for (int i = 0; i < 8; ++i) {
           // A chequered banner across the top.
           b.color(i % 2 ? 0.1f : 1.0f, i % 2 ? 0.1f : 1.0f, i % 2 ? 0.1f : 1.0f);
           b.box(Vec3(-3.5f + i, 5.1f, 0), Vec3(1, 0.8f, 0.3f));
         }
       }},
      {"Board",
       [](MeshBuilder& b) {
         b.color(0.35f, 0.35f, 0.38f);
         for (float x : {-1.8f, 1.8f}) b.box(Vec3(x, 1.5f, 0), Vec3(0.2f, 3, 0.2f));
         b.color(1, 1, 1);
         b.box(Vec3(0, 3.3f, 0), Vec3(4.2f, 2.6f, 0.15f));
         // The picture side faces the approaching driver (-z).
         b.quad(Vec3(2, 2.1f, -0.08f), Vec3(-2, 2.1f, -0.08f), Vec3(-2, 4.5f, -0.08f), Vec3(2, 4.5f, -0.08f), Vec2(1, 0),
                Vec2(0, 0), Vec2(0, 1), Vec2(1, 1));
       }},
      {"Diamond",
       [](MeshBuilder& b) {
         const int n = 8;
         const Vec3 top(0, 0.5f, 0), bottom(0, -0.5f, 0);
         for (int i = 0; i < n; ++i) {
           const float a0 = 2 * math::kPi * i / n, a1 = 2 * math::kPi * (i + 1) / n;
           const Vec3 p0(0.5f * std::sin(a0), 0.15f, 0.5f * std::cos(a0)), p1(0.5f * std::sin(a1), 0.15f, 0.5f * std::cos(a1));
           b.triangle(top, p0, p1);
           b.triangle(bottom, p1, p0);
         }
       }},
      {"Arrow",
       [](MeshBuilder& b) {
         b.box(Vec3(0, 0, -0.4f), Vec3(0.4f, 0.25f, 1.2f));
         const float y0 = -0.125f, y1 = 0.125f;
         const Vec3 l(-0.6f, 0, 0.2f), r(0.6f, 0, 0.2f), t(0, 0, 1.0f);
         b.triangle(Vec3(l.x, y1, l.z), Vec3(t.x, y1, t.z), Vec3(r.x, y1, r.z));
         b.triangle(Vec3(l.x, y0, l.z), Vec3(r.x, y0, r.z), Vec3(t.x, y0, t.z));
         b.quad(Vec3(l.x, y0, l.z), Vec3(t.x, y0, t.z), Vec3(t.x, y1, t.z), Vec3(l.x, y1, l.z));
         b.quad(Vec3(t.x, y0, t.z), Vec3(r.x, y0, r.z), Vec3(r.x, y1, r.z), Vec3(t.x, y1, t.z));
         b.quad(Vec3(r.x, y0, r.z), Vec3(l.x, y0, l.z), Vec3(l.x, y1, l.z), Vec3(r.x, y1, r.z));
       }},
      {"Lock",
       [](MeshBuilder& b) {
         b.box(Vec3(0, 0.4f, 0), Vec3(1, 0.8f, 0.4f));
         b.color(0.75f, 0.75f, 0.78f);
         for (float x : {-0.3f, 0.3f}) b.box(Vec3(x, 1.0f, 0), Vec3(0.14f, 0.5f, 0.14f));
         b.box(Vec3(0, 1.25f, 0), Vec3(0.74f, 0.14f, 0.14f));
       }},
      {"Flag",
       [](MeshBuilder& b) {
         b.color(0.8f, 0.8f, 0.8f);
         b.cylinder(Vec3(0), 0.06f, 0.06f, 3, 8);
         b.color(1, 1, 1);
         b.box(Vec3(0.6f, 2.6f, 0), Vec3(1.2f, 0.7f, 0.03f));
       }},
      {"Ramp",
       [](MeshBuilder& b) {
         const float w = 2, l = 3, h = 1.5f;
         b.quad(Vec3(w, 0, -l), Vec3(-w, 0, -l), Vec3(-w, h, l), Vec3(w, h, l));  // the slope, rising to +z
         b.quad(Vec3(-w, 0, -l), Vec3(w, 0, -l), Vec3(w, 0, l), Vec3(-w, 0, l));  // underside
         b.quad(Vec3(-w, 0, l), Vec3(w, 0, l), Vec3(w, h, l), Vec3(-w, h, l));    // back wall
         b.triangle(Vec3(w, 0, l), Vec3(w, 0, -l), Vec3(w, h, l));
         b.triangle(Vec3(-w, 0, -l), Vec3(-w, 0, l), Vec3(-w, h, l));
       }},
      {"Tree", [](MeshBuilder& b) { tree(b, false); }},
      {"PineTree", [](MeshBuilder& b) { tree(b, true); }},
      {"Bush",
       [](MeshBuilder& b) {
         b.color(0.25f, 0.5f, 0.2f);
         b.place(Vec3(0, 0.4f, 0), Vec3(0), Vec3(1.4f, 0.8f, 1.2f));
         b.sphere(Vec3(0), 0.6f, 5, 8);
       }},
      {"Rock",
       [](MeshBuilder& b) {
         b.color(0.5f, 0.48f, 0.45f);
         b.place(Vec3(0, 0.35f, 0), Vec3(10, 30, 5), Vec3(1.3f, 0.7f, 1.0f));
         b.sphere(Vec3(0), 0.6f, 4, 6);
       }},
      {"Barrel",
       [](MeshBuilder& b) {
         b.color(1, 1, 1);
         b.cylinder(Vec3(0), 0.3f, 0.3f, 0.9f, 14);
         b.color(0.2f, 0.2f, 0.2f);
         for (float y : {0.2f, 0.65f}) b.cylinder(Vec3(0, y, 0), 0.31f, 0.31f, 0.05f, 14, false);
       }},
      {"TrafficCone",
       [](MeshBuilder& b) {
         b.color(1, 0.45f, 0.05f);
         b.box(Vec3(0, 0.02f, 0), Vec3(0.45f, 0.04f, 0.45f));
         b.cylinder(Vec3(0, 0.04f, 0), 0.18f, 0.03f, 0.7f, 12);
         b.color(1, 1, 1);
         b.cylinder(Vec3(0, 0.35f, 0), 0.11f, 0.09f, 0.1f, 12, false);
       }},
      {"Fence",
       [](MeshBuilder& b) {
         b.color(0.55f, 0.38f, 0.2f);
         for (float x : {-2.0f, 0.0f, 2.0f}) b.box(Vec3(x, 0.6f, 0), Vec3(0.12f, 1.2f, 0.12f));
         for (float y : {0.5f, 1.0f}) b.box(Vec3(0, y, 0), Vec3(4.1f, 0.12f, 0.05f));
       }},
      {"House",
       [](MeshBuilder& b) {
         b.color(0.9f, 0.85f, 0.75f);
         b.box(Vec3(0, 1.5f, 0), Vec3(6, 3, 5));
         b.color(0.6f, 0.2f, 0.15f);
         const float y0 = 3, y1 = 4.8f, hx = 3.2f, hz = 2.7f;
         b.quad(Vec3(hx, y0, -hz), Vec3(-hx, y0, -hz), Vec3(-hx, y1, 0), Vec3(hx, y1, 0));
         b.quad(Vec3(-hx, y0, hz), Vec3(hx, y0, hz), Vec3(hx, y1, 0), Vec3(-hx, y1, 0));
         b.triangle(Vec3(hx, y0, hz), Vec3(hx, y0, -hz), Vec3(hx, y1, 0));
         b.triangle(Vec3(-hx, y0, -hz), Vec3(-hx, y0, hz), Vec3(-hx, y1, 0));
         b.color(0.35f, 0.22f, 0.12f);
         b.box(Vec3(0, 0.9f, -2.52f), Vec3(1, 1.8f, 0.06f));
       }},
      {"LampPost",
       [](MeshBuilder& b) {
         b.color(0.25f, 0.25f, 0.28f);
         b.cylinder(Vec3(0), 0.1f, 0.07f, 5, 8);
         b.box(Vec3(0, 5, 0.5f), Vec3(0.1f, 0.1f, 1.1f));
         b.color(1, 0.95f, 0.7f);
         b.box(Vec3(0, 4.9f, 1.0f), Vec3(0.35f, 0.15f, 0.45f));
       }},
      {"Spinner",
       [](MeshBuilder& b) {
         // Blades about the z axis, for props that turn.
         b.color(0.3f, 0.3f, 0.3f);
         b.place(Vec3(0), Vec3(90, 0, 0));
         b.cylinder(Vec3(0, -0.2f, 0), 0.25f, 0.25f, 0.4f, 10);
         b.place(Mat4(1.0f));
         b.color(1, 1, 1);
         for (int i = 0; i < 4; ++i) {
           b.place(Vec3(0), Vec3(0, 0, 90.0f * i));
           b.box(Vec3(0, 1.1f, 0), Vec3(0.35f, 1.8f, 0.08f));
         }
       }},
  };
  return kMakers;
}

}  // namespace

std::optional<MeshGeometry> builtInGeometry(std::string_view name) {
  auto it = makers().find(std::string(name));
  if (it == makers().end()) return std::nullopt;
  MeshBuilder b;
  it->second(b);
  return b.build();
}

bool isVehicleMesh(std::string_view name) {
  return name == "Vehicle" || name == "Sedan" || name == "SportsCar" || name == "SUV" || name == "Jeep" ||
         name == "Truck";
}

std::optional<MeshGeometry> terrainGeometry(int columns, int rows, float spacing, const std::vector<float>& heights) {
  if (columns < 2 || rows < 2 || !(spacing > 0) ||
      heights.size() != static_cast<size_t>(columns) * static_cast<size_t>(rows))
    return std::nullopt;
  MeshGeometry g;
  auto h = [&](int c, int r) {
    c = std::clamp(c, 0, columns - 1);
    r = std::clamp(r, 0, rows - 1);
    return heights[static_cast<size_t>(r) * columns + c];
  };
  g.vertices.reserve(heights.size());
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      MeshVertex v;
      v.position = Vec3(c * spacing, h(c, r), r * spacing);
      v.normal = glm::normalize(Vec3(h(c - 1, r) - h(c + 1, r), 2 * spacing, h(c, r - 1) - h(c, r + 1)));
      v.uv = Vec2(c * spacing, r * spacing) / 10.0f;
      // Grass on the flat, earth on slopes.
      const float flat = math::clamp01((v.normal.y - 0.7f) / 0.25f);
      v.color = packColor(0.55f - 0.2f * flat, 0.45f + 0.15f * flat, 0.3f - 0.1f * flat);
      g.vertices.push_back(v);
    }
  for (int r = 0; r + 1 < rows; ++r)
    for (int c = 0; c + 1 < columns; ++c) {
      const uint32_t a = static_cast<uint32_t>(r * columns + c), b = a + 1, d = a + static_cast<uint32_t>(columns),
                     e = d + 1;
      // Up-facing by the winding rule: a(x0,z0) -> d(x0,z1) -> e(x1,z1).
      g.indices.insert(g.indices.end(), {a, d, e, a, e, b});
    }
  g.computeBounds();
  return g;
}

}  // namespace rl
