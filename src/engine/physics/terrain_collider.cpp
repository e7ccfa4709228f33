/*
 * Holds a grid of terrain heights, given directly or read from a text asset, and works out the
 * ground height at a world point. Heights lie row by row, columns along x and rows along z,
 * starting at the transform's position. Enabling and setHeights both try the heightmap before the
 * collider code is told, and a heightmap that fails leaves the heights empty and its reason in
 * m_heightmapError.
 */
#include "platform/physics/terrain_collider.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/asset_name.h"
#include "engine/world.h"
#include "platform/engine/transform.h"

namespace rl {

namespace {

// The numbers of a heightmap asset; an error text when it is missing or holds a non-number.
std::string readHeightmap(World& world, const std::string& path, std::vector<float>& out) {
  // Names come from scene data: only a name inside the asset folder is read.
  if (!isSafeAssetPath(path)) return "heightmap '" + path + "' is not a name inside the asset folder";
  const FileRead file = world.readAsset(path, file_caps::kHeightmap);
  if (!file.bytes) return "heightmap '" + path + "' " + (file.missing ? std::string("not found") : file.problem);
  const std::optional<std::string>& text = file.bytes;
  std::istringstream in(*text);
  std::string word;
  while (in >> word) {
    char* end = nullptr;
    float v = std::strtof(word.c_str(), &end);
    // The whole word must be one finite number: "12x" stops early at the x, and "nan" or "inf"
    // parse but are refused. The position in the message counts from 1.
    if (end == word.c_str() || *end != '\0' || !std::isfinite(v))
      return "heightmap '" + path + "': '" + word + "' at number " + std::to_string(out.size() + 1) + " is not a number";
    out.push_back(v);
  }
  return {};
}

}  // namespace

void TerrainCollider::reflect(ClassBuilder<TerrainCollider>& c) {
  reflectCommon(c);
  c.field("columns", &TerrainCollider::m_columns)
      .field("rows", &TerrainCollider::m_rows)
      .field("spacing", &TerrainCollider::m_spacing)
      .field("heights", &TerrainCollider::m_heights)
      .field("heightmap", &TerrainCollider::m_heightmap);
}

void TerrainCollider::setHeights(int columns, int rows, float spacing, std::vector<float> heights) {
  m_columns = columns;
  m_rows = rows;
  m_spacing = spacing;
  m_heights = std::move(heights);
  loadHeightmap();
  shapeChanged();
}

void TerrainCollider::onEnable() {
  loadHeightmap();
  Collider::onEnable();
}

void TerrainCollider::loadHeightmap() {
  m_heightmapError.clear();
  // Heights already present win over the heightmap, so a loaded one is not read again on the next
  // enable, while a failed one is tried again.
  if (!m_heights.empty() || m_heightmap.empty()) return;
  std::vector<float> heights;
  std::string err = readHeightmap(World::of(gameObject()), m_heightmap, heights);
  // Negative sizes count as 0; cast directly to size_t they would become huge.
  const size_t need = static_cast<size_t>(std::max(0, m_columns)) * static_cast<size_t>(std::max(0, m_rows));
  if (err.empty() && heights.size() != need)
    err = "has " + std::to_string(heights.size()) + " heights; columns x rows needs " + std::to_string(need);
  if (err.empty()) m_heights = std::move(heights);
  else m_heightmapError = std::move(err);
}

// Uses position and scale but not rotation. A point off the grid, or a grid whose sizes and
// heights disagree, gives the object's own y.
float TerrainCollider::sampleHeight(float worldX, float worldZ) const {
  const Vec3 origin = transform().position();
  const Vec3 scale = transform().lossyScale();
  if (m_columns < 2 || m_rows < 2 || m_spacing <= 0 ||
      m_heights.size() != static_cast<size_t>(m_columns) * static_cast<size_t>(m_rows))
    return origin.y;
  const float fx = (worldX - origin.x) / (m_spacing * scale.x);
  const float fz = (worldZ - origin.z) / (m_spacing * scale.z);
  if (fx < 0 || fz < 0 || fx > float(m_columns - 1) || fz > float(m_rows - 1)) return origin.y;
  // The far edge belongs to the last cell: with 3 columns, fx = 2 gives i = 1 and tx = 1, so h(i +
  // 1, j) stays inside the row.
  const int i = std::min(static_cast<int>(fx), m_columns - 2);
  const int j = std::min(static_cast<int>(fz), m_rows - 2);
  const float tx = fx - float(i), tz = fz - float(j);
  auto h = [&](int x, int z) { return m_heights[static_cast<size_t>(z) * static_cast<size_t>(m_columns) + static_cast<size_t>(x)]; };
  // Blends along x on both rows of the cell, then between them along z: corners 0 and 4 on one
  // row, 8 and 12 on the next, at tx = 0.5 and tz = 0.25, give a = 2, b = 10 and a height of 4
  // before scaling.
  const float a = h(i, j) + (h(i + 1, j) - h(i, j)) * tx;
  const float b = h(i, j + 1) + (h(i + 1, j + 1) - h(i, j + 1)) * tx;
  return origin.y + (a + (b - a) * tz) * scale.y;
}

}  // namespace rl
