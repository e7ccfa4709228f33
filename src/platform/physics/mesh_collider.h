// A collision shape from triangles: a static triangle mesh (terrain pieces,
// ramps) or, with convex set, the convex hull of the vertices. On a Rigidbody
// the hull is always used, since moving triangle meshes are not simulated.
// Scene data: "MeshCollider" with vertices ([[x,y,z],...], local space),
// triangles (three vertex indices each) and convex.
#pragma once

#include <vector>

#include "platform/physics/collider.h"

namespace rl {

class MeshCollider final : public Collider {
 public:
  const std::vector<Vec3>& vertices() const { return m_vertices; }
  const std::vector<int>& triangles() const { return m_triangles; }
  void setMesh(std::vector<Vec3> vertices, std::vector<int> triangles);
  bool convex() const { return m_convex; }
  void setConvex(bool convex);
  static void reflect(ClassBuilder<MeshCollider>& c);

 private:
  std::vector<Vec3> m_vertices;
  std::vector<int> m_triangles;
  bool m_convex = false;
};

}  // namespace rl
