#include "uianim/held_look.h"

void HeldLook::reflect(rl::ClassBuilder<HeldLook>& c) { c.field("mgui_look", &HeldLook::mgui_look); }

void HeldLook::onEnable() {
  if (!mgui_look) rl::Debug::logError(*this, "mgui_look is not set");
  if (!getComponent<rl::ScreenTexture>()) rl::Debug::logError(*this, "the object has no screen texture to follow");
}

// After the frame's updates and triggers, so a switch made in them is drawn
// in the same frame.
void HeldLook::lateUpdate() {
  const auto* own = getComponent<rl::ScreenTexture>();
  follow(own && own->enabled());
}

void HeldLook::onDisable() { follow(false); }

void HeldLook::follow(bool on) {
  if (mgui_look && mgui_look->enabled() != on) mgui_look->setEnabled(on);
}
