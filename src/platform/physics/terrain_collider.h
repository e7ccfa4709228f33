// A static height field for open ground. Samples are laid out in rows along
// +z and columns along +x from the object's position (the corner), `spacing`
// metres apart. Scene data: "TerrainCollider" with columns, rows, spacing and
// heights (rows x columns metres, row by row), or heightmap: an asset path of
// a text file holding the same numbers separated by white space, read when
// the collider is enabled.
#pragma once

#include <string>
#include <vector>

#include "platform/physics/collider.h"

namespace rl {

class TerrainCollider final : public Collider {
 public:
  int columns() const { return m_columns; }
  int rows() const { return m_rows; }
  float spacing() const { return m_spacing; }
  const std::vector<float>& heights() const { return m_heights; }
  // Asset path read when heights is empty; its numbers become the heights.
  const std::string& heightmap() const { return m_heightmap; }
  void setHeights(int columns, int rows, float spacing, std::vector<float> heights);
  // Height of the ground at a world x, z (bilinear between samples); the
  // object's own height when outside.
  float sampleHeight(float worldX, float worldZ) const;
  // Why the heightmap gave no heights (missing, not numbers, the wrong
  // count); empty when it did or when there is none.
  const std::string& heightmapError() const { return m_heightmapError; }
  static void reflect(ClassBuilder<TerrainCollider>& c);

  void onEnable() override;

 private:
  void loadHeightmap();
  int m_columns = 0;
  int m_rows = 0;
  float m_spacing = 1;
  std::vector<float> m_heights;
  std::string m_heightmap;
  std::string m_heightmapError;
};

}  // namespace rl
