// A mesh uploaded to the GPU: vertex and index buffers in a vertex array
// with its per-instance attributes (model matrix, colour, picture offset)
// fed from a shared instance buffer.
#pragma once

#include <vector>

#include "backends/desktop/gl_api.h"
#include "backends/desktop/mesh_geometry.h"

namespace rl {

// Per-instance data as the shaders read it.
struct MeshInstance {
  float model[16];
  float color[4];
  float offset[2];
  float pad[2];
};

class GpuMesh {
 public:
  explicit GpuMesh(const MeshGeometry& g);
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  // Draws `count` instances read from `instanceBuffer` starting at instance `first`.
  void draw(GLuint instanceBuffer, size_t first, size_t count) const { draw(instanceBuffer, first, count, 0, static_cast<uint32_t>(m_indexCount)); }
  // The same for the triangles of the indices [firstIndex, firstIndex + indexCount).
  void draw(GLuint instanceBuffer, size_t first, size_t count, uint32_t firstIndex, uint32_t indexCount) const;
  size_t triangles() const { return static_cast<size_t>(m_indexCount) / 3; }
  const std::vector<MeshPart>& parts() const { return m_parts; }
  float radius() const { return m_radius; }
  Vec3 boundsMin() const { return m_min; }
  Vec3 boundsMax() const { return m_max; }
  int surface() const { return m_surface; }

 private:
  GLuint m_vao = 0, m_vbo = 0, m_ibo = 0;
  GLsizei m_indexCount = 0;
  float m_radius = 0;
  Vec3 m_min{0}, m_max{0};
  int m_surface = 0;
  std::vector<MeshPart> m_parts;
};

}  // namespace rl
