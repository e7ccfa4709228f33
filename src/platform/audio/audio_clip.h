// A sound asset by name, with its length in seconds from the sound
// catalogue. Scene data names it by a string; null or "" is no clip.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/status.h"

namespace rl {

class AudioClip {
 public:
  AudioClip() = default;
  // The clip of that name; an unknown name logs an error and has length 0.
  static AudioClip named(std::string_view name);

  const std::string& name() const { return m_name; }
  float length() const { return m_length; }
  explicit operator bool() const { return !m_name.empty(); }
  bool operator==(const AudioClip& o) const { return m_name == o.m_name; }

 private:
  std::string m_name;
  float m_length = 0;
};

Status readScalar(const nlohmann::json& j, AudioClip& out);

}  // namespace rl
