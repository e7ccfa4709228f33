/*
 * Scrolls a material by adding speed times frame time to Val on the axes that are switched on.
 * start has to run first, since it settles which material is used and seeds Val with that
 * material's offset.
 */
#include "uianim/uv_mapping.h"


void UVMapping::reflect(rl::ClassBuilder<UVMapping>& c) {
  c.field("_Material", &UVMapping::_Material)
      .field("mf_XSpeed", &UVMapping::mf_XSpeed)
      .field("mf_YSpeed", &UVMapping::mf_YSpeed)
      .field("mb_IsXMovement", &UVMapping::mb_IsXMovement)
      .field("mb_IsYMovement", &UVMapping::mb_IsYMovement)
      .field("Val", &UVMapping::Val);
}

void UVMapping::start() {
  if (!_Material) {
    // A material set in scene data wins; the renderer's is only the fallback.
    if (rl::Renderer* r = getComponent<rl::Renderer>()) _Material = r->material();
    else rl::Debug::logError(*this, "no _Material and no renderer to take one from");
  }
  Val = _Material.textureOffset(kTextureProperty);
}

void UVMapping::update() {
  if (mb_IsXMovement) Val.x += mf_XSpeed * rl::Time::deltaTime();
  if (mb_IsYMovement) Val.y += mf_YSpeed * rl::Time::deltaTime();
  // With both axes off nothing is written, so an offset set elsewhere stays.
  if (mb_IsXMovement || mb_IsYMovement) _Material.setTextureOffset(kTextureProperty, Val);
}
