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

// A run of a mesh's indices with its own bounds, so a large mesh (the ground)
// is drawn only where the camera can see it.
struct MeshPart {
  uint32_t firstIndex = 0, indexCount = 0;
  Vec3 boundsMin{0}, boundsMax{0};
};

struct MeshGeometry {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  // Empty: the mesh is drawn whole. Else the parts cover the indices in order.
  std::vector<MeshPart> parts;
  Vec3 boundsMin{0}, boundsMax{0};
  // How the world shader colours it (world_shader::Surface); 0 keeps the material's colours.
  int surface = 0;

  // Radius of a sphere about the origin holding every vertex.
  float radius() const;
  void computeBounds();
};

uint32_t packColor(float r, float g, float b, float a = 1);

}  // namespace rl
