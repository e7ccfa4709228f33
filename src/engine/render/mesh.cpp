/*
 * Reads a mesh from scene data as a name, or null for an empty mesh, without checking that the
 * name is known.
 */
#include "platform/render/mesh.h"

#include <nlohmann/json.hpp>

namespace rl {

Status readScalar(const nlohmann::json& j, Mesh& out) {
  if (j.is_null()) {
    out = Mesh();
    return {};
  }
  if (!j.is_string()) return Status::failure("expected a mesh name or null");
  out = Mesh(j.get<std::string>());
  return {};
}

}  // namespace rl
