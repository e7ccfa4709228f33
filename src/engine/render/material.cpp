/*
 * Implements materials as handles to a shared State: a change through one handle is seen through
 * the others that hold the same State, and clone() makes a separate one. An empty handle reads as
 * defaults and ignores writes. Scene data either names a material shared by name through the
 * render service or describes a new one in place.
 */
#include "platform/render/material.h"

#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/render/render_service.h"

namespace rl {

struct Material::State {
  std::string name;
  Color color{1, 1, 1, 1};
  Texture mainTexture;
  Vec2 mainOffset{0, 0};  // "_MainTex", read by every draw of every frame
  // Offsets of properties other than "_MainTex", which setTextureOffset sends to mainOffset, so
  // the two cannot disagree.
  std::unordered_map<std::string, Vec2> offsets;
};

namespace {
constexpr std::string_view kMainTexture = "_MainTex";
}  // namespace

Material Material::create(std::string name) {
  auto s = std::make_shared<State>();
  s->name = std::move(name);
  return Material(std::move(s));
}

// Without a world or its render service there is no table to share from, and each call makes a
// separate material.
Material Material::shared(std::string_view name) {
  World* w = World::currentOrNull();
  RenderService* r = w ? w->service<RenderService>() : nullptr;
  return r ? r->sharedMaterial(name) : create(std::string(name));
}

Material Material::clone() const {
  if (!m_state) return Material();
  return Material(std::make_shared<State>(*m_state));
}

namespace {
// name() and mainTexture() return references, so an empty handle needs something that outlives the
// call to refer to.
const std::string kNoName;
const Texture kNoTexture;
}  // namespace

const std::string& Material::name() const { return m_state ? m_state->name : kNoName; }
Color Material::color() const { return m_state ? m_state->color : Color{}; }
void Material::setColor(Color c) {
  if (m_state) m_state->color = c;
}
const Texture& Material::mainTexture() const { return m_state ? m_state->mainTexture : kNoTexture; }
void Material::setMainTexture(const Texture& t) {
  if (m_state) m_state->mainTexture = t;
}
Vec2 Material::mainTextureOffset() const { return m_state ? m_state->mainOffset : Vec2(0, 0); }
Vec2 Material::textureOffset(std::string_view property) const {
  if (!m_state) return {0, 0};
  if (property == kMainTexture) return m_state->mainOffset;
  auto it = m_state->offsets.find(std::string(property));
  // A property never set reads as zero and is not added to the map.
  return it == m_state->offsets.end() ? Vec2(0, 0) : it->second;
}
void Material::setTextureOffset(std::string_view property, Vec2 offset) {
  if (!m_state) return;
  if (property == kMainTexture) m_state->mainOffset = offset;
  else m_state->offsets[std::string(property)] = offset;
}

Status FieldIO<Material>::read(const Json& j, Material& out, LoadContext&) {
  if (j.is_null()) {
    out = Material();
    return {};
  }
  if (j.is_string()) {
    // The string form gives the shared material, so a later change to it shows on its other users
    // too.
    out = Material::shared(j.get<std::string>());
    return {};
  }
  if (!j.is_object()) return Status::failure("expected a material name or {\"name\", \"color\", \"texture\", \"offset\"}");
  // Collected in locals first, so an unknown key or a bad value leaves the caller's material as it
  // was.
  std::string name;
  Color color{1, 1, 1, 1};
  Texture texture;
  Vec2 offset{0, 0};
  for (auto it = j.begin(); it != j.end(); ++it) {
    Status s;
    if (it.key() == "name") s = readScalar(it.value(), name);
    else if (it.key() == "color") s = readScalar(it.value(), color);
    else if (it.key() == "texture") s = readScalar(it.value(), texture);
    else if (it.key() == "offset") s = readScalar(it.value(), offset);
    else s = Status::failure("unknown key '" + it.key() + "' (name, color, texture, offset)");
    if (!s) return s.within("material: ");
  }
  // Makes a new material even if a shared one has the same name; the two stay separate.
  out = Material::create(name);
  out.setColor(color);
  out.setMainTexture(texture);
  out.setMainTextureOffset(offset);
  return {};
}

}  // namespace rl
