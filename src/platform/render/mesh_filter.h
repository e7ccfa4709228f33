// Holds the mesh its object's MeshRenderer draws. Scene field: "mesh".
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/reflect.h"
#include "platform/render/mesh.h"

namespace rl {

class MeshFilter final : public Component {
 public:
  const Mesh& sharedMesh() const { return m_mesh; }
  void setSharedMesh(Mesh m) { m_mesh = std::move(m); }
  static void reflect(ClassBuilder<MeshFilter>& c) { c.field("mesh", &MeshFilter::m_mesh); }

 private:
  Mesh m_mesh;
};

}  // namespace rl
