/*
 * Runs the bound calls when an interactable button is clicked, and registers its fields and Click
 * operation by name.
 */
#include "platform/gui/button.h"

namespace rl {

void Button::click() {
  if (!m_interactable) return;
  runBindings(m_onClick, *this);
}

void Button::reflect(ClassBuilder<Button>& c) {
  reflectElement(c);
  c.field("onClick", &Button::m_onClick)
      .field("clickOnAnyRelease", &Button::m_clickOnAnyRelease)
      .field("hitArea", &Button::m_hitArea)
      .op("Click", &Button::click);
}

}  // namespace rl
