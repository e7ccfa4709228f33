// A picture asset by name, with its pixel size from the picture catalogue.
// Scene data names it by a string; null or "" is no picture.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/status.h"

namespace rl {

class Texture {
 public:
  Texture() = default;
  // The picture of that name; an unknown name logs an error and has size 0.
  static Texture named(std::string_view name);

  const std::string& name() const { return m_name; }
  int width() const { return m_width; }
  int height() const { return m_height; }
  explicit operator bool() const { return !m_name.empty(); }
  bool operator==(const Texture& o) const { return m_name == o.m_name; }

 private:
  std::string m_name;
  int m_width = 0;
  int m_height = 0;
};

Status readScalar(const nlohmann::json& j, Texture& out);

}  // namespace rl
