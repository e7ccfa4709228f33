/*
 * Holds a collider's triangle mesh and convex flag, and reports each change made through the
 * setters.
 */
#include "platform/physics/mesh_collider.h"

namespace rl {

void MeshCollider::reflect(ClassBuilder<MeshCollider>& c) {
  reflectCommon(c);
  c.field("vertices", &MeshCollider::m_vertices)
      .field("triangles", &MeshCollider::m_triangles)
      .field("convex", &MeshCollider::m_convex);
}

void MeshCollider::setMesh(std::vector<Vec3> vertices, std::vector<int> triangles) {
  m_vertices = std::move(vertices);
  m_triangles = std::move(triangles);
  // Comes after both moves, so new vertices are never seen with old triangles.
  shapeChanged();
}

void MeshCollider::setConvex(bool convex) {
  m_convex = convex;
  shapeChanged();
}

}  // namespace rl
