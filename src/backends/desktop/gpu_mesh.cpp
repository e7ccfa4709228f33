/*
 * Uploads a mesh once into static GPU buffers and draws runs of instances of it. The constructor
 * records the per-vertex attributes 0 to 3 in the vertex array; draw() points the per-instance
 * attributes 4 to 9 at the caller's buffer before it issues the call. Construction, drawing and
 * destruction all need the GL context to be current.
 */
#include "backends/desktop/gpu_mesh.h"

#include <cstddef>

namespace rl {

GpuMesh::GpuMesh(const MeshGeometry& g)
    : m_indexCount(static_cast<GLsizei>(g.indices.size())), m_radius(g.radius()), m_min(g.boundsMin), m_max(g.boundsMax),
      m_surface(g.surface), m_parts(g.parts) {
  glGenVertexArrays(1, &m_vao);
  glGenBuffers(1, &m_vbo);
  glGenBuffers(1, &m_ibo);
  glBindVertexArray(m_vao);
  glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.vertices.size() * sizeof(MeshVertex)), g.vertices.data(),
               GL_STATIC_DRAW);
  // The index buffer binding is part of the vertex array's state, so it must be made while m_vao
  // is bound; draw() then need not bind it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.indices.size() * sizeof(uint32_t)), g.indices.data(),
               GL_STATIC_DRAW);
  const GLsizei stride = sizeof(MeshVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, color)));
  // Divisor 1 advances these once per instance instead of once per vertex. Their pointers stay
  // unset until draw() knows the buffer.
  for (GLuint a = 4; a <= 9; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
  glDeleteBuffers(1, &m_ibo);
  glDeleteBuffers(1, &m_vbo);
  glDeleteVertexArrays(1, &m_vao);
}

void GpuMesh::draw(GLuint instanceBuffer, size_t first, size_t count, uint32_t firstIndex,
                   uint32_t indexCount) const {
  if (count == 0 || indexCount == 0) return;
  glBindVertexArray(m_vao);
  // glVertexAttribPointer captures the buffer bound at that moment, so this has to precede the
  // pointer calls.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  // No base-instance draws in the shared subset: point the attributes at the run instead.
  const size_t base = first * sizeof(MeshInstance);
  const GLsizei stride = sizeof(MeshInstance);
  for (GLuint i = 0; i < 4; ++i)
    glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(MeshInstance, model) + i * 4 * sizeof(float)));
  // An instance is 24 floats, 96 bytes, with the colour after the 64-byte matrix: for first = 10
  // this points at 960 + 64 = 1024.
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(MeshInstance, color)));
  glVertexAttribPointer(9, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(MeshInstance, offset)));
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                          reinterpret_cast<void*>(static_cast<size_t>(firstIndex) * sizeof(uint32_t)),
                          static_cast<GLsizei>(count));
}

}  // namespace rl
