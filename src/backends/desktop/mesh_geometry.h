// Triangles of a mesh on the CPU side: positions, normals, picture
// coordinates and a colour per vertex (parts of a model keep their own
// colour under the material's tint). Front faces satisfy
// (b - a) x (c - a) pointing outwards.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math.h"

namespace rl {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  uint32_t color = 0xffffffffu;  // RGBA bytes, R lowest
};

struct MeshGeometry {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  Vec3 boundsMin{0}, boundsMax{0};
  // How the world shader colours it (world_shader::Surface); 0 keeps the material's colours.
  int surface = 0;

  // Radius of a sphere about the origin holding every vertex.
  float radius() const;
  void computeBounds();
};

uint32_t packColor(float r, float g, float b, float a = 1);

}  // namespace rl
