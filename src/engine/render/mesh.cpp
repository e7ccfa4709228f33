/*
 * Reads a mesh from its name in JSON, null clearing it, without checking that such a mesh exists.
 */
#include "platform/render/mesh.h"

#include <nlohmann/json.hpp>

namespace rl {

std::string readScalar(const nlohmann::json& j, Mesh& out) {
  if (j.is_null()) {
    out = Mesh();
    return {};
  }
  if (!j.is_string()) return "expected a mesh name or null";
  out = Mesh(j.get<std::string>());
  return {};
}

}  // namespace rl
