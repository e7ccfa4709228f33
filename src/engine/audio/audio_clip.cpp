/*
 * Builds clip values from sound names, in code or from scene JSON, asking the running world's
 * audio service for the length.
 */
#include "platform/audio/audio_clip.h"

#include <nlohmann/json.hpp>

#include "engine/audio/audio_service.h"

namespace rl {

AudioClip AudioClip::named(std::string_view name) {
  AudioClip c;
  if (name.empty()) return c;
  c.m_name = std::string(name);
  World* w = World::currentOrNull();
  AudioService* a = w ? w->service<AudioService>() : nullptr;
  // Without a world, a service or a known length, the clip keeps its name and default length.
  if (auto len = a ? a->clipLength(name) : std::nullopt) c.m_length = *len;
  return c;
}

Status readScalar(const nlohmann::json& j, AudioClip& out) {
  if (j.is_null()) {
    out = AudioClip();
    return {};
  }
  if (!j.is_string()) return Status::failure("expected a sound name or null");
  out = AudioClip::named(j.get<std::string>());
  return {};
}

}  // namespace rl
