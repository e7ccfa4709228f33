/*
 * Turns mesh names and height grids into CPU-side geometry. builtInGeometry() tries the rain, then
 * the vehicle models, then the table in makers(), whose entries add their parts to a fresh
 * MeshBuilder, and finally marks the surfaces the world shader treats specially. terrainGeometry()
 * bypasses the builder, because neighbouring cells share vertices there and the normals come from
 * the heights. Both return nullopt for input they cannot turn into a mesh.
 */
#include "backends/desktop/mesh_library.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>

#include "backends/desktop/mesh_builder.h"
#include "backends/desktop/vehicle_models.h"
#include "backends/desktop/world_models.h"
#include "backends/desktop/world_shader.h"
#include "engine/render/builtin_meshes.h"

namespace rl {

namespace {

using Make = std::function<void(MeshBuilder&)>;

void wheelAt(MeshBuilder& b, Vec3 at, float radius, float width) { buildWheel(b, at, radius, width); }

// Sizes for car(), filled by position, so the field order matters to the callers. bodyLift is the
// height of the body's underside above the ground, and cabinShift moves the cabin's middle along
// z, forwards when positive.
struct CarShape {
  float width, length, bodyHeight, bodyLift, cabinHeight, cabinLength, cabinShift, wheelRadius;
  bool openTop = false;
};

// Stacks a car from boxes with the ground at y = 0, the pale lamps at +z and the red ones at -z.
// With lift 0.35, body height 0.6 and cabin height 0.55, the body spans y 0.35 to 0.95 and the
// cabin reaches 1.5.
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
    // Wider than the cabin by 0.018 a side at width 1.8, but shorter and lower, so it shows only
    // as a band along the two sides.
    b.box(Vec3(0, cabinY + 0.02f, s.cabinShift), Vec3(s.width * 0.9f, s.cabinHeight * 0.7f, s.cabinLength * 0.92f));
  }
  b.color(1, 0.95f, 0.6f);
  // Centred on the body's end face, so half of the 0.04 depth stands out and stays visible.
  for (float x : {-1.0f, 1.0f}) b.box(Vec3(x * s.width * 0.33f, bodyY + 0.05f, s.length / 2), Vec3(0.3f, 0.15f, 0.04f));
  b.color(0.8f, 0.05f, 0.05f);
  for (float x : {-1.0f, 1.0f}) b.box(Vec3(x * s.width * 0.36f, bodyY + 0.05f, -s.length / 2), Vec3(0.3f, 0.15f, 0.04f));
  // Sets the axles in from the ends: length 4.2 and radius 0.36 give wz = 2.1 - 0.36 - 0.25 =
  // 1.49. Placing the wheel's centre at its radius lets it touch y = 0.
  const float wx = s.width / 2 - 0.05f, wz = s.length / 2 - s.wheelRadius - 0.25f;
  for (float x : {-wx, wx})
    for (float z : {-wz, wz}) wheelAt(b, Vec3(x, s.wheelRadius, z), s.wheelRadius, 0.3f);
}

// Maps a mesh name to the function that adds its parts. The table is built on the first call and
// kept. An entry can count on identity placement and white, which leaves the material's colour
// unchanged, so parts meant to take that colour need no color() call until another colour has been
// set.
const std::unordered_map<std::string, Make>& makers() {
  static const std::unordered_map<std::string, Make> kMakers = {
      {"Cube", [](MeshBuilder& b) { b.box(Vec3(0), Vec3(1)); }},
      {"Slab", [](MeshBuilder& b) { b.box(Vec3(0), Vec3(1)); }},
      {"Sphere", [](MeshBuilder& b) { b.sphere(Vec3(0), 0.5f, 12, 18); }},
      {"Cylinder", [](MeshBuilder& b) { b.cylinder(Vec3(0, -1, 0), 0.5f, 0.5f, 2, 20); }},
      {"Capsule",
       [](MeshBuilder& b) {
         // The tube needs no caps, since whole spheres centred on its ends cover them; the total
         // height is 2, from y -1 to 1.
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
      {"Sedan", [](MeshBuilder& b) { buildVehicleModel(b, "Sedan", true); }},
      {"SportsCar", [](MeshBuilder& b) { buildVehicleModel(b, "SportsCar", true); }},
      {"SUV", [](MeshBuilder& b) { buildVehicleModel(b, "SUV", true); }},
      {"Jeep", [](MeshBuilder& b) { buildVehicleModel(b, "Jeep", true); }},
      {"Truck",
       [](MeshBuilder& b) {
         car(b, {2.3f, 7.0f, 0.6f, 0.55f, 1.1f, 1.8f, 2.2f, 0.5f});
         b.color(0.85f, 0.85f, 0.85f);
         // The load box starts at y 2.2 - 1.05 = 1.15, exactly the body's top (0.55 + 0.6). It
         // ends at z = 1.0, 0.3 behind the cabin, which begins at 2.2 - 0.9 = 1.3.
         b.box(Vec3(0, 2.2f, -1.2f), Vec3(2.3f, 2.1f, 4.4f));
       }},
      {"Wheel", [](MeshBuilder& b) { wheelAt(b, Vec3(0), 0.5f, 0.3f); }},
      {"Gate",
       [](MeshBuilder& b) {
         // Posts 0.5 wide at x = -4 and 4 leave 7.5 between them, and the wider feet leave 7.2 at
         // the ground.
         for (float x : {-4.0f, 4.0f}) {
           b.color(1, 1, 1);
           b.box(Vec3(x, 2.5f, 0), Vec3(0.5f, 5, 0.5f));
           b.color(0.15f, 0.15f, 0.15f);
           b.box(Vec3(x, 0.15f, 0), Vec3(0.8f, 0.3f, 0.8f));
         }
         for (int i = 0; i < 8; ++i) {
           // A chequered banner across the top.
           b.color(i % 2 ? 0.1f : 1.0f, i % 2 ? 0.1f : 1.0f, i % 2 ? 0.1f : 1.0f);
           // Eight tiles of width 1 centred from -3.5 to 3.5 span the gate from post centre to
           // post centre without gaps.
           b.box(Vec3(-3.5f + i, 5.1f, 0), Vec3(1, 0.8f, 0.3f));
         }
       }},
      {"Board",
       [](MeshBuilder& b) {
         b.color(0.35f, 0.35f, 0.38f);
         for (float x : {-1.8f, 1.8f}) b.box(Vec3(x, 1.5f, 0), Vec3(0.2f, 3, 0.2f));
         b.color(1, 1, 1);
         // The panel's front face lies at z = -0.075 and the picture quad at -0.08, so the two do
         // not compete for the same depth. The picture is 0.1 smaller on each side, which leaves a
         // rim.
         b.box(Vec3(0, 3.3f, 0), Vec3(4.2f, 2.6f, 0.15f));
         // The picture side faces the approaching driver (-z).
         b.quad(Vec3(2, 2.1f, -0.08f), Vec3(-2, 2.1f, -0.08f), Vec3(-2, 4.5f, -0.08f), Vec3(2, 4.5f, -0.08f), Vec2(1, 0),
                Vec2(0, 0), Vec2(0, 1), Vec2(1, 1));
       }},
      {"Diamond", world_models::diamond},
      {"Arrow", world_models::arrow},
      {"Lock",
       [](MeshBuilder& b) {
         b.box(Vec3(0, 0.4f, 0), Vec3(1, 0.8f, 0.4f));
         b.color(0.75f, 0.75f, 0.78f);
         for (float x : {-0.3f, 0.3f}) b.box(Vec3(x, 1.0f, 0), Vec3(0.14f, 0.5f, 0.14f));
         // The bar is as wide as the outer edges of the posts, 2 * (0.3 + 0.07) = 0.74, so the
         // corners are flush.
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
         // w and l are half sizes: the footprint is 4 by 6, and the slope rises 1.5 over 6, or one
         // in four.
         const float w = 2, l = 3, h = 1.5f;
         b.quad(Vec3(w, 0, -l), Vec3(-w, 0, -l), Vec3(-w, h, l), Vec3(w, h, l));  // the slope, rising to +z
         b.quad(Vec3(-w, 0, -l), Vec3(w, 0, -l), Vec3(w, 0, l), Vec3(-w, 0, l));  // underside
         b.quad(Vec3(-w, 0, l), Vec3(w, 0, l), Vec3(w, h, l), Vec3(-w, h, l));    // back wall
         b.triangle(Vec3(w, 0, l), Vec3(w, 0, -l), Vec3(w, h, l));
         b.triangle(Vec3(-w, 0, -l), Vec3(-w, 0, l), Vec3(-w, h, l));
       }},
      {"Kicker",
       [](MeshBuilder& b) {
         // The wedge the stunt courses' kickers are: from the front edge (z 0) the slope rises to
         // the lip (z 1, y 1), which a light band marks; the lip face drops straight down.
         constexpr float kBand = 0.94f;
         // The wedge fills one unit on each axis, so an object's scale gives its size directly:
         // (4, 2, 6) makes it 4 wide, 2 high and 6 long. The origin is at the middle of the front
         // edge, not at the wedge's centre.
         b.color(0.8f, 0.8f, 0.8f);
         b.quad(Vec3(0.5f, 0, 0), Vec3(-0.5f, 0, 0), Vec3(-0.5f, kBand, kBand), Vec3(0.5f, kBand, kBand));
         b.color(1, 1, 1);
         // Continues the slope in the same plane (y = z), so the band adds colour without a step
         // in the surface.
         b.quad(Vec3(0.5f, kBand, kBand), Vec3(-0.5f, kBand, kBand), Vec3(-0.5f, 1, 1), Vec3(0.5f, 1, 1));
         b.color(0.62f, 0.62f, 0.62f);
         b.quad(Vec3(-0.5f, 0, 1), Vec3(0.5f, 0, 1), Vec3(0.5f, 1, 1), Vec3(-0.5f, 1, 1));
         b.triangle(Vec3(0.5f, 0, 1), Vec3(0.5f, 0, 0), Vec3(0.5f, 1, 1));
         b.triangle(Vec3(-0.5f, 0, 0), Vec3(-0.5f, 0, 1), Vec3(-0.5f, 1, 1));
         b.quad(Vec3(-0.5f, 0, 0), Vec3(0.5f, 0, 0), Vec3(0.5f, 0, 1), Vec3(-0.5f, 0, 1));
       }},
      {"Tree", world_models::tree},
      {"PineTree", world_models::pineTree},
      {"Bush", world_models::bush},
      {"Rock", world_models::rock},
      {"Track", world_models::track},
      {"Clearing", world_models::clearing},
      {"Barrel",
       [](MeshBuilder& b) {
         b.color(1, 1, 1);
         b.cylinder(Vec3(0), 0.3f, 0.3f, 0.9f, 14);
         b.color(0.2f, 0.2f, 0.2f);
         // A radius 0.01 larger than the barrel's keeps the hoops visible; they are open tubes
         // because the barrel fills their ends.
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
         // The eaves reach 0.2 beyond the 6 by 5 walls on every side, and the ridge runs along x
         // at z = 0.
         const float y0 = 3, y1 = 4.8f, hx = 3.2f, hz = 2.7f;
         b.quad(Vec3(hx, y0, -hz), Vec3(-hx, y0, -hz), Vec3(-hx, y1, 0), Vec3(hx, y1, 0));
         b.quad(Vec3(-hx, y0, hz), Vec3(hx, y0, hz), Vec3(hx, y1, 0), Vec3(-hx, y1, 0));
         b.triangle(Vec3(hx, y0, hz), Vec3(hx, y0, -hz), Vec3(hx, y1, 0));
         b.triangle(Vec3(-hx, y0, -hz), Vec3(-hx, y0, hz), Vec3(-hx, y1, 0));
         b.color(0.35f, 0.22f, 0.12f);
         // The wall is at z = -2.5 and the door's front at -2.55, so it stands out by 0.05.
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
         // Cylinders are built along y; a quarter turn about x lays the hub along z, the axis the
         // blades are arranged around.
         b.place(Vec3(0), Vec3(90, 0, 0));
         b.cylinder(Vec3(0, -0.2f, 0), 0.25f, 0.25f, 0.4f, 10);
         b.place(Mat4(1.0f));
         b.color(1, 1, 1);
         for (int i = 0; i < 4; ++i) {
           b.place(Vec3(0), Vec3(0, 0, 90.0f * i));
           // The blade runs from y 0.2 to 2.0, so its root sits inside the hub of radius 0.25 and
           // no gap shows.
           b.box(Vec3(0, 1.1f, 0), Vec3(0.35f, 1.8f, 0.08f));
         }
       }},
  };
  return kMakers;
}

}  // namespace

// Builds the mesh for a case-sensitive name, or gives nullopt when neither the vehicle models nor
// the table knows it. Vehicle models return early and keep surface 0.
std::optional<MeshGeometry> builtInGeometry(std::string_view name) {
  if (name == "Rain") return world_models::rain();
  MeshBuilder b;
  // A name such as "SedanBody" is looked up as "Sedan" with the last argument false instead of
  // true. The bare name "Body" leaves nothing to look up, hence the empty check below.
  const std::string_view body = name.ends_with("Body") ? name.substr(0, name.size() - 4) : std::string_view();
  // A failed attempt must leave b untouched, because the same builder goes on to the table's
  // function.
  if (buildVehicleModel(b, name, true) || (!body.empty() && buildVehicleModel(b, body, false))) return b.build();
  auto it = makers().find(std::string(name));
  if (it == makers().end()) return std::nullopt;
  it->second(b);
  MeshGeometry g = b.build();
  // Set after build(), since the builder itself leaves the surface at 0. "Slab" has the same box
  // as "Cube" and differs only by this mark.
  if (name == "Track" || name == "Clearing") g.surface = world_shader::kTrack;
  if (name == "Diamond") g.surface = world_shader::kDiamond;
  if (name == "Slab" || name == "Kicker") g.surface = world_shader::kSlab;
  // The clearing is dirt all over: no ruts or verges.
  if (name == "Clearing")
    for (MeshVertex& v : g.vertices) v.uv = Vec2(0.5f);
  return g;
}

bool isVehicleMesh(std::string_view name) {
  // Shortens the local view only, so a body mesh is judged by its model's name.
  if (name.ends_with("Body")) name.remove_suffix(4);
  const auto& models = vehicleModelNames();
  // "Vehicle" and "Truck" are named here because the table makes them with car() rather than with
  // buildVehicleModel().
  return name == "Vehicle" || name == "Truck" || std::find(models.begin(), models.end(), name) != models.end();
}

// Makes a grid mesh from heights stored row by row, columns along x and rows along z, with the
// first point at x = z = 0 rather than the middle. Needs at least one cell, a positive spacing and
// exactly columns * rows heights; otherwise it returns nullopt.
std::optional<MeshGeometry> terrainGeometry(int columns, int rows, float spacing, const std::vector<float>& heights) {
  // Written as !(spacing > 0) so that NaN is refused as well as zero and negative values.
  if (columns < 2 || rows < 2 || !(spacing > 0) ||
      heights.size() != static_cast<size_t>(columns) * static_cast<size_t>(rows))
    return std::nullopt;
  MeshGeometry g;
  auto h = [&](int c, int r) {
    // The normals ask for neighbours beyond the border; clamping gives them the border point's own
    // height instead of reading outside the array.
    c = std::clamp(c, 0, columns - 1);
    r = std::clamp(r, 0, rows - 1);
    return heights[static_cast<size_t>(r) * columns + c];
  };
  g.vertices.reserve(heights.size());
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      MeshVertex v;
      v.position = Vec3(c * spacing, h(c, r), r * spacing);
      // Takes the slope from the neighbours on both sides: with spacing 2 and a rise of 1 per
      // column, this is (-2, 4, 0), which normalises to a y of about 0.89.
      v.normal = glm::normalize(Vec3(h(c - 1, r) - h(c + 1, r), 2 * spacing, h(c, r - 1) - h(c, r + 1)));
      // The picture repeats once every 10 units, whatever the grid's spacing.
      v.uv = Vec2(c * spacing, r * spacing) / 10.0f;
      // Grass on the flat, earth on slopes.
      const float flat = math::clamp01((v.normal.y - 0.7f) / 0.25f);
      // A normal y of 0.95 or more gives full grass (0.35, 0.6, 0.2), and 0.7 or less gives full
      // earth (0.55, 0.45, 0.3); values between are blended.
      v.color = packColor(0.55f - 0.2f * flat, 0.45f + 0.15f * flat, 0.3f - 0.1f * flat);
      g.vertices.push_back(v);
    }
  for (int r = 0; r + 1 < rows; ++r)
    for (int c = 0; c + 1 < columns; ++c) {
      // Corners of one cell: with 3 columns, row 1 and column 0 give a = 3, b = 4, d = 6 and e =
      // 7. The loops stop one short of the last row and column, so b, d and e stay inside the
      // grid.
      const uint32_t a = static_cast<uint32_t>(r * columns + c), b = a + 1, d = a + static_cast<uint32_t>(columns),
                     e = d + 1;
      // Up-facing by the winding rule: a(x0,z0) -> d(x0,z1) -> e(x1,z1).
      g.indices.insert(g.indices.end(), {a, d, e, a, e, b});
    }
  g.computeBounds();
  g.surface = world_shader::kTerrain;
  return g;
}

}  // namespace rl
