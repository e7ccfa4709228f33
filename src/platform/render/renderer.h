// Draws its object with a material; disabling the component hides the
// object's look. MeshRenderer draws the mesh of the object's MeshFilter.
// Scene fields: "material" (see Material), "castShadows" (a shadow on the
// ground under it, where the quality draws shadows).
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/reflect.h"
#include "platform/fadable.h"
#include "platform/render/material.h"

namespace rl {

class Renderer : public Component, public Fadable {
 public:
  // The renderer's own material: the first call turns a shared material
  // into a copy of its own, so changes touch this renderer alone.
  Material& material();
  const Material& sharedMaterial() const { return m_material; }
  void setSharedMaterial(Material m);
  void setMaterial(Material m);
  bool castShadows() const { return m_castShadows; }
  void setCastShadows(bool on) { m_castShadows = on; }
  // The alpha of the material's colour.
  float alpha() const override;
  void setAlpha(float a) override;

  void onEnable() override;
  void onDisable() override;
  static void reflect(ClassBuilder<Renderer>& c);

 protected:
  template <class C>
  static void reflectRenderer(ClassBuilder<C>& c) {
    c.field("material", static_cast<Material C::*>(&Renderer::m_material))
        .field("castShadows", static_cast<bool C::*>(&Renderer::m_castShadows));
  }

 private:
  friend class RenderService;
  Material m_material;
  bool m_ownsMaterial = false;
  bool m_castShadows = false;
  int m_drawSlot = -1;  // the render service's place for it while enabled
};

class MeshRenderer final : public Renderer {
 public:
  static void reflect(ClassBuilder<MeshRenderer>& c) { reflectRenderer(c); }
};

}  // namespace rl
