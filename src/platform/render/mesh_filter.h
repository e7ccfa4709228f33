// Holds the mesh its object's MeshRenderer draws. Scene field: "mesh".
#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/reflect.h"
#include "platform/render/mesh.h"

namespace rl {

class MeshFilter final : public Component {
 public:
  MeshFilter() { ++s_changes; }
  ~MeshFilter() override { ++s_changes; }
  const Mesh& sharedMesh() const { return m_mesh; }
  void setSharedMesh(Mesh m) {
    m_mesh = std::move(m);
    ++s_changes;
  }
  static void reflect(ClassBuilder<MeshFilter>& c) { c.field("mesh", &MeshFilter::m_mesh); }
  // Counts filters made, destroyed and given another mesh: the draw gather
  // keeps each renderer's mesh and looks again only when this moved.
  static uint64_t changes() { return s_changes; }

 private:
  Mesh m_mesh;
  static inline uint64_t s_changes = 0;
};

}  // namespace rl
