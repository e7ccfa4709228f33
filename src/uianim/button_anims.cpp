/*
 * Ties a panel's backdrop and the entries of its sliding elements to the panel being enabled and
 * disabled. The firstTime flag lets the first enabling pass without a replay; later ones call
 * CallStart on each element that is set.
 */
#include "uianim/button_anims.h"

#include "platform/render.h"

void ButtonAnims::reflect(rl::ClassBuilder<ButtonAnims>& c) {
  c.field("_buttons", &ButtonAnims::_buttons)
      .field("firstTime", &ButtonAnims::firstTime)
      .field("blackScreen", &ButtonAnims::blackScreen)
      .field("_blackTexture", &ButtonAnims::_blackTexture);
}

void ButtonAnims::showBackdrop() {
  if (!blackScreen) return;
  rl::Renderer* backdrop = _blackTexture ? _blackTexture->getComponent<rl::Renderer>() : nullptr;
  if (!backdrop) {
    rl::Debug::logError(*this, "blackScreen is set but _blackTexture has no renderer");
    return;
  }
  backdrop->setEnabled(true);
}

void ButtonAnims::onEnable() {
  showBackdrop();
  // False means not shown yet. The field is reflected, so scene data that sets it to true makes
  // the first showing replay as well.
  if (!firstTime) {
    firstTime = true;
    return;
  }
  for (auto& element : _buttons) {
    if (element) element->CallStart();
    else rl::Debug::logError(*this, "an entry of _buttons is empty");
  }
}

void ButtonAnims::start() { showBackdrop(); }

// Leaves the renderer alone when blackScreen is off, and skips a missing one without logging.
void ButtonAnims::onDisable() {
  if (!blackScreen || !_blackTexture) return;
  if (rl::Renderer* backdrop = _blackTexture->getComponent<rl::Renderer>(); backdrop && backdrop->enabled())
    backdrop->setEnabled(false);
}
