/*
 * Holds a terrain's height grid and answers height queries from it without using Bullet. Heights
 * come from the component's fields, from a heightmap read in awake, or from setHeights, and are
 * stored row by row along x. The shape builder reads the same grid, so a change has to end in
 * shapeChanged.
 */
#include "platform/physics/terrain_collider.h"

#include <algorithm>

#include "backends/physics/shape_builder.h"
#include "platform/engine/gameobject.h"
#include "platform/engine/transform.h"

namespace rl {

void TerrainCollider::reflect(ClassBuilder<TerrainCollider>& c) {
  reflectCommon(c);
  c.field("columns", &TerrainCollider::m_columns)
      .field("rows", &TerrainCollider::m_rows)
      .field("spacing", &TerrainCollider::m_spacing)
      .field("heights", &TerrainCollider::m_heights)
      .field("heightmap", &TerrainCollider::m_heightmap);
}

void TerrainCollider::awake() {
  // Heights given directly take priority over the heightmap.
  if (!m_heights.empty() || m_heightmap.empty()) return;
  // A heightmap that cannot be read stays unread here; building the shape reports it.
  std::vector<float> heights;
  // An empty return text means the read succeeded.
  if (physics_detail::readHeightmap(gameObject().world(), m_heightmap, heights).empty()) m_heights = std::move(heights);
}

void TerrainCollider::setHeights(int columns, int rows, float spacing, std::vector<float> heights) {
  m_columns = columns;
  m_rows = rows;
  m_spacing = spacing;
  m_heights = std::move(heights);
  shapeChanged();
}

float TerrainCollider::sampleHeight(float worldX, float worldZ) const {
  const Vec3 origin = transform().position();
  const Vec3 scale = transform().lossyScale();
  if (m_columns < 2 || m_rows < 2 || m_spacing <= 0 ||
      m_heights.size() != static_cast<size_t>(m_columns) * static_cast<size_t>(m_rows))
    return origin.y;
  const float fx = (worldX - origin.x) / (m_spacing * scale.x);
  const float fz = (worldZ - origin.z) / (m_spacing * scale.z);
  if (fx < 0 || fz < 0 || fx > float(m_columns - 1) || fz > float(m_rows - 1)) return origin.y;
  // Keeps the far edge in the last cell: with 5 columns, fx = 4 gives i = 3 and tx = 1, which
  // reads column 4 and not one past it.
  const int i = std::min(static_cast<int>(fx), m_columns - 2);
  const int j = std::min(static_cast<int>(fz), m_rows - 2);
  const float tx = fx - float(i), tz = fz - float(j);
  auto h = [&](int x, int z) { return m_heights[static_cast<size_t>(z) * static_cast<size_t>(m_columns) + static_cast<size_t>(x)]; };
  // Blends along x on both rows, then along z: corners 0 and 2 at tx = 0.5 give 1.
  const float a = h(i, j) + (h(i + 1, j) - h(i, j)) * tx;
  const float b = h(i, j + 1) + (h(i + 1, j + 1) - h(i, j + 1)) * tx;
  return origin.y + (a + (b - a) * tz) * scale.y;
}

}  // namespace rl
