// How a surface is drawn: colour, main picture and per-picture texture
// offsets ("_MainTex" is the main picture). A Material is a handle: copies
// share one material, as renderers sharing a material asset do.
//
// Scene data: a name ("Road") is the shared material of that name; an
// object {"name": "Sky", "color": [..], "texture": "sky", "offset": [x, y]}
// is a material of that component alone.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/math.h"
#include "platform/engine/reflect.h"
#include "platform/gui/texture.h"

namespace rl {

class Material {
 public:
  Material() = default;
  // A new material of its own, not shared with any other.
  static Material create(std::string name);
  // The shared material of that name in the running world (made on first use).
  static Material shared(std::string_view name);
  // An independent copy with the same properties.
  Material clone() const;

  explicit operator bool() const { return m_state != nullptr; }
  bool operator==(const Material& o) const { return m_state == o.m_state; }

  // Reading an empty handle gives the defaults; writing to one does nothing.
  const std::string& name() const;
  Color color() const;
  void setColor(Color c);
  const Texture& mainTexture() const;
  void setMainTexture(const Texture& t);
  Vec2 mainTextureOffset() const;
  void setMainTextureOffset(Vec2 o) { setTextureOffset("_MainTex", o); }
  Vec2 textureOffset(std::string_view property) const;
  void setTextureOffset(std::string_view property, Vec2 offset);

 private:
  struct State;
  explicit Material(std::shared_ptr<State> s) : m_state(std::move(s)) {}
  std::shared_ptr<State> m_state;
};

template <>
struct FieldIO<Material> {
  static Status read(const Json& j, Material& out, LoadContext& ctx);
  static void copy(Material& d, const Material& s, const CloneMap&) { d = s; }
};

}  // namespace rl
