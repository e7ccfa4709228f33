/*
 * Shows the hint only while the screen is taller than it is wide, rechecked every update; a square
 * screen hides it.
 */
#include "uianim/portrait_hint.h"

void PortraitHint::reflect(rl::ClassBuilder<PortraitHint>& c) { c.field("mg_hint", &PortraitHint::mg_hint); }

void PortraitHint::start() { follow(); }

void PortraitHint::update() { follow(); }

void PortraitHint::follow() {
  if (!mg_hint) return;
  const bool portrait = rl::Screen::height() > rl::Screen::width();
  if (mg_hint->activeSelf() != portrait) mg_hint->setActive(portrait);
}
