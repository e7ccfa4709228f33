// The built-in meshes: every name the engine lists has geometry, faces turn
// outwards, terrain follows its height field, and a ramp is drawn in the shape
// it is driven on.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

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

TEST(MeshLibrary, VehicleModelsAreKnownForShadows) {
  for (const char* name : {"Vehicle", "Sedan", "SportsCar", "SUV", "Jeep", "Truck"}) {
    EXPECT_TRUE(isVehicleMesh(name)) << name;
    EXPECT_TRUE(isBuiltInMesh(name)) << name;
  }
  EXPECT_FALSE(isVehicleMesh("Tree"));
}

// What a vehicle drives on is what the player sees: each template object that draws a
// built-in mesh over a triangle collider draws exactly the collider's convex shape.
TEST(MeshLibrary, RampsAreDrawnInTheShapeTheyAreDrivenOn) {
  for (const char* file : {"Kicker", "Ramp"}) {
    std::ifstream in(std::string(RL_SOURCE_DIR) + "/assets/templates/" + file + ".json");
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << file;
    int checked = 0;
    std::vector<nlohmann::json> objects(doc["objects"].begin(), doc["objects"].end());
    while (!objects.empty()) {
      const nlohmann::json o = objects.back();
      objects.pop_back();
      for (const auto& child : o.value("children", nlohmann::json::array())) objects.push_back(child);
      std::string mesh;
      nlohmann::json collider;
      for (const auto& c : o.value("components", nlohmann::json::array())) {
        if (c["type"] == "MeshFilter") mesh = c["fields"]["mesh"];
        if (c["type"] == "MeshCollider") collider = c["fields"];
      }
      if (mesh.empty() || collider.is_null()) continue;
      SCOPED_TRACE(std::string(file) + ": " + o["name"].get<std::string>());
      ++checked;
      auto g = builtInGeometry(mesh);
      ASSERT_TRUE(g);
      std::vector<Vec3> corners;
      for (const auto& v : collider["vertices"]) corners.emplace_back(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
      Vec3 centre(0);
      for (Vec3 c : corners) centre += c / static_cast<float>(corners.size());
      // The collider's faces as planes facing away from its middle.
      std::vector<std::pair<Vec3, float>> planes;
      const auto& t = collider["triangles"];
      for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vec3 a = corners[t[i].get<size_t>()], b = corners[t[i + 1].get<size_t>()], c = corners[t[i + 2].get<size_t>()];
        Vec3 n = glm::normalize(glm::cross(b - a, c - a));
        if (glm::dot(n, a - centre) < 0) n = -n;
        planes.emplace_back(n, glm::dot(n, a));
      }
      // Every drawn point lies on the collider's surface...
      for (const MeshVertex& v : g->vertices) {
        float outside = -1e9f, nearest = 1e9f;
        for (const auto& [n, d] : planes) {
          outside = std::max(outside, glm::dot(n, v.position) - d);
          nearest = std::min(nearest, std::abs(glm::dot(n, v.position) - d));
        }
        EXPECT_LT(outside, 1e-4f) << "drawn beyond the collider at " << v.position.x << " " << v.position.y << " " << v.position.z;
        EXPECT_LT(nearest, 1e-4f) << "drawn inside the collider";
      }
      // ...and every corner of the collider is drawn.
      for (Vec3 c : corners) {
        float nearest = 1e9f;
        for (const MeshVertex& v : g->vertices) nearest = std::min(nearest, glm::length(v.position - c));
        EXPECT_LT(nearest, 1e-4f) << "a corner left undrawn at " << c.x << " " << c.y << " " << c.z;
      }
    }
    EXPECT_EQ(checked, 1) << file;
  }
}

}  // namespace
}  // namespace rl
