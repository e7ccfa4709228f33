// The built-in meshes: every name the engine lists has geometry, faces turn
// outwards, and terrain follows its height field.
#include <gtest/gtest.h>

#include "backends/desktop/mesh_library.h"
#include "engine/render/builtin_meshes.h"

namespace rl {
namespace {

TEST(MeshLibrary, EveryBuiltInNameHasGeometryFacingOutwards) {
  for (const std::string& name : builtInMeshNames()) {
    if (name == kTerrainMesh) continue;
    auto g = builtInGeometry(name);
    ASSERT_TRUE(g) << name;
    ASSERT_FALSE(g->indices.empty()) << name;
    EXPECT_EQ(g->indices.size() % 3, 0u) << name;
    for (uint32_t i : g->indices) ASSERT_LT(i, g->vertices.size()) << name;
    // Each face's winding agrees with the normals of its corners.
    size_t agreeing = 0;
    const size_t faces = g->indices.size() / 3;
    for (size_t f = 0; f < faces; ++f) {
      const MeshVertex& a = g->vertices[g->indices[f * 3]];
      const MeshVertex& b = g->vertices[g->indices[f * 3 + 1]];
      const MeshVertex& c = g->vertices[g->indices[f * 3 + 2]];
      const Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
      if (glm::length(n) < 1e-6f) {  // the tip of a cone, the poles of a sphere
        ++agreeing;
        continue;
      }
      if (glm::dot(n, a.normal + b.normal + c.normal) > 0) ++agreeing;
    }
    EXPECT_EQ(agreeing, faces) << name;
  }
  EXPECT_FALSE(builtInGeometry("Spaceship"));
}

TEST(MeshLibrary, ClosedShapesWindOutwardsFromTheirCentre) {
  for (const char* name : {"Cube", "Sphere", "Cylinder", "Diamond"}) {
    auto g = builtInGeometry(name);
    ASSERT_TRUE(g) << name;
    for (size_t f = 0; f < g->indices.size() / 3; ++f) {
      const Vec3 a = g->vertices[g->indices[f * 3]].position, b = g->vertices[g->indices[f * 3 + 1]].position,
                 c = g->vertices[g->indices[f * 3 + 2]].position;
      const Vec3 n = glm::cross(b - a, c - a);
      if (glm::length(n) < 1e-7f) continue;  // the poles of a sphere
      EXPECT_GT(glm::dot(n, (a + b + c) / 3.0f), 0) << name << " face " << f;
    }
  }
}

TEST(MeshLibrary, TerrainFollowsTheHeightsAndRefusesBadFields) {
  const std::vector<float> h = {0, 1, 2, 3, 4, 5};  // 3 columns, 2 rows
  auto g = terrainGeometry(3, 2, 2.0f, h);
  ASSERT_TRUE(g);
  ASSERT_EQ(g->vertices.size(), 6u);
  EXPECT_EQ(g->vertices[5].position, Vec3(4, 5, 2));
  EXPECT_EQ(g->indices.size(), 2u * 2u * 3u);
  for (const MeshVertex& v : g->vertices) EXPECT_GT(v.normal.y, 0) << "terrain faces up";
  EXPECT_FALSE(terrainGeometry(3, 2, 2.0f, {0, 1, 2}));
  EXPECT_FALSE(terrainGeometry(1, 6, 2.0f, h));
  EXPECT_FALSE(terrainGeometry(3, 2, 0.0f, h));
}

TEST(MeshLibrary, TerrainTilesCoverItsTrianglesInOrderWithinTheirBounds) {
  // 20 x 18 samples: a full tile of 16 cells and a narrower one each way.
  const int columns = 20, rows = 18;
  std::vector<float> h(static_cast<size_t>(columns * rows));
  for (size_t i = 0; i < h.size(); ++i) h[i] = static_cast<float>((i * 7) % 5);
  auto g = terrainGeometry(columns, rows, 2.0f, h);
  ASSERT_TRUE(g);
  ASSERT_EQ(g->parts.size(), 4u);
  uint32_t next = 0;
  for (const MeshPart& p : g->parts) {
    EXPECT_EQ(p.firstIndex, next);
    next += p.indexCount;
    for (uint32_t i = p.firstIndex; i < p.firstIndex + p.indexCount; ++i) {
      const Vec3 v = g->vertices[g->indices[i]].position;
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(v, p.boundsMin)) && glm::all(glm::lessThanEqual(v, p.boundsMax)))
          << "index " << i << " outside its tile";
    }
  }
  EXPECT_EQ(next, g->indices.size());
  EXPECT_EQ(g->indices.size(), size_t{(columns - 1) * (rows - 1) * 6});
}

TEST(MeshLibrary, VehicleModelsAreKnownForShadows) {
  for (const char* name : {"Vehicle", "Sedan", "SportsCar", "SUV", "Jeep", "Truck"}) {
    EXPECT_TRUE(isVehicleMesh(name)) << name;
    EXPECT_TRUE(isBuiltInMesh(name)) << name;
  }
  EXPECT_FALSE(isVehicleMesh("Tree"));
}

}  // namespace
}  // namespace rl
