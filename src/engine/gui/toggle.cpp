/*
 * Keeps an on/off state, shows or hides a graphic to match, and runs the bindings when the state
 * changes.
 */
#include "platform/gui/toggle.h"

namespace rl {

void Toggle::setIsOn(bool on) {
  // Setting the current value runs no bindings, so a handler that sets it again does not loop.
  if (on == m_isOn) return;
  m_isOn = on;
  showGraphic();
  runBindings(m_onValueChanged, *this);
}

void Toggle::onClick() {
  if (m_interactable) setIsOn(!m_isOn);
}

void Toggle::onEnable() {
  UIElement::onEnable();
  // Matches the graphic to the initial state without running the bindings.
  showGraphic();
}

void Toggle::showGraphic() {
  if (GameObject* g = m_graphic.get(); g && g->activeSelf() != m_isOn) g->setActive(m_isOn);
}

void Toggle::reflect(ClassBuilder<Toggle>& c) {
  reflectElement(c);
  c.field("isOn", &Toggle::m_isOn)
      .field("graphic", &Toggle::m_graphic)
      .field("onValueChanged", &Toggle::m_onValueChanged)
      .op("SetIsOn", &Toggle::setIsOn);
}

}  // namespace rl
