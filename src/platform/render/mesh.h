// A mesh asset by name; scene data names it by a string.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/status.h"

namespace rl {

class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(std::string name) : m_name(std::move(name)) {}
  const std::string& name() const { return m_name; }
  explicit operator bool() const { return !m_name.empty(); }
  bool operator==(const Mesh& o) const { return m_name == o.m_name; }

 private:
  std::string m_name;
};

Status readScalar(const nlohmann::json& j, Mesh& out);

}  // namespace rl
