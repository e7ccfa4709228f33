/*
 * Makes textures from picture names, with the pixel size looked up in the current world's
 * catalogue.
 */
#include "platform/gui/texture.h"

#include <nlohmann/json.hpp>

#include "engine/gui/picture_catalogue.h"

namespace rl {

Texture Texture::named(std::string_view name) {
  Texture t;
  if (name.empty()) return t;
  t.m_name = std::string(name);
  World* w = World::currentOrNull();
  PictureCatalogue* pics = w ? w->service<PictureCatalogue>() : nullptr;
  // Without a world, a catalogue or a known size the texture still keeps its name; only the size
  // stays at its default.
  if (auto size = pics ? pics->size(name) : std::nullopt) {
    t.m_width = size->first;
    t.m_height = size->second;
  }
  return t;
}

Status readScalar(const nlohmann::json& j, Texture& out) {
  if (j.is_null()) {
    out = Texture();
    return {};
  }
  if (!j.is_string()) return Status::failure("expected a picture name or null");
  out = Texture::named(j.get<std::string>());
  return {};
}

}  // namespace rl
