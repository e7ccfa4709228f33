// assets/meshes.json, the sizes the scene builder scales and shapes
// colliders by, is what the built-in meshes measure: a mesh changed in the
// code without the file (or the other way round) fails here, and the failure
// prints the file as it should read.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "backends/desktop/mesh_library.h"
#include "engine/render/builtin_meshes.h"

namespace rl {
namespace {

using Json = nlohmann::json;

struct Box {
  Vec3 lo{0}, hi{0};
  bool empty = true;
  void add(Vec3 p) {
    lo = empty ? p : glm::min(lo, p);
    hi = empty ? p : glm::max(hi, p);
    empty = false;
  }
};

std::string number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", std::abs(v) < 5e-4f ? 0.0f : v);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string triple(Vec3 v) { return "[" + number(v.x) + ", " + number(v.y) + ", " + number(v.z) + "]"; }

// One line a mesh: its bounds' size and centre; a vehicle model also the size
// of its body (the parts drawn in the material's colour), which the builder
// fits to the vehicle's chassis so the drawn wheels stand where the real ones do.
std::map<std::string, std::string> measured() {
  std::map<std::string, std::string> out;
  for (const std::string& name : builtInMeshNames()) {
    if (name == kTerrainMesh) continue;
    auto g = builtInGeometry(name);
    if (!g) continue;
    Box all, body;
    for (const MeshVertex& v : g->vertices) {
      all.add(v.position);
      if (v.color == 0xffffffffu) body.add(v.position);
    }
    std::string line = "{\"size\": " + triple(all.hi - all.lo) + ", \"centre\": " + triple((all.hi + all.lo) * 0.5f);
    if (isVehicleMesh(name)) line += ", \"body\": " + triple(body.hi - body.lo);
    out[name] = line + "}";
  }
  return out;
}

std::string fileText(const std::map<std::string, std::string>& lines) {
  std::string text = "{\n";
  size_t i = 0;
  for (const auto& [name, line] : lines) text += "  \"" + name + "\": " + line + (++i < lines.size() ? ",\n" : "\n");
  return text + "}\n";
}

bool near(const Json& a, const Json& b) {
  if (!a.is_array() || !b.is_array() || a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!a[i].is_number() || std::abs(a[i].get<double>() - b[i].get<double>()) > 0.0015) return false;
  return true;
}

TEST(MeshSizes, TheBuildersFileIsWhatTheMeshesMeasure) {
  std::ifstream in(std::string(RL_SOURCE_DIR) + "/assets/meshes.json");
  ASSERT_TRUE(in) << "assets/meshes.json is missing";
  const Json file = Json::parse(in, nullptr, false);
  ASSERT_TRUE(file.is_object()) << "assets/meshes.json is not a JSON object";
  const auto lines = measured();
  std::vector<std::string> wrong;
  for (const auto& [name, line] : lines) {
    const Json want = Json::parse(line);
    bool same = file.contains(name) && file[name].is_object() && file[name].size() == want.size();
    for (auto it = want.begin(); same && it != want.end(); ++it)
      same = file[name].contains(it.key()) && near(file[name][it.key()], it.value());
    if (!same) wrong.push_back(name);
  }
  for (auto it = file.begin(); it != file.end(); ++it)
    if (!lines.count(it.key())) wrong.push_back(it.key() + " (no such mesh)");
  if (!wrong.empty()) {
    const std::string path = std::string(RL_BINARY_DIR) + "/meshes.json";
    std::ofstream(path) << fileText(lines);
    std::ostringstream names;
    for (const std::string& n : wrong) names << " " << n;
    ADD_FAILURE() << "assets/meshes.json differs from the meshes for:" << names.str() << "\nthe measured file is "
                  << path << "; copy it over assets/meshes.json and run ./run scenes:\n"
                  << fileText(lines);
  }
}

TEST(MeshSizes, MeasuresTheMeshesPlainShapesAsDrawn) {
  const auto lines = measured();
  EXPECT_EQ(lines.at("Cube"), R"({"size": [1, 1, 1], "centre": [0, 0, 0]})");
  EXPECT_EQ(lines.at("Cylinder"), R"({"size": [1, 2, 1], "centre": [0, 0, 0]})");
  EXPECT_EQ(Json::parse(lines.at("Sedan"))["body"][0], 1.8) << "the body without its wheels";
  EXPECT_EQ(lines.count(std::string(kTerrainMesh)), 0u) << "the terrain has no size of its own";
}

}  // namespace
}  // namespace rl
