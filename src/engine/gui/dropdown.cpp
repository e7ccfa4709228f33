#include "platform/gui/dropdown.h"

#include <algorithm>

namespace rl {

void Dropdown::setValue(int index) {
  // With no entries there is nothing to select.
  if (m_options.empty()) return;
  const int clamped = std::clamp(index, 0, static_cast<int>(m_options.size()) - 1);
  if (clamped == m_value) return;
  m_value = clamped;
  runBindings(m_onValueChanged, *this);
}

void Dropdown::setOptions(std::vector<std::string> options) {
  m_options = std::move(options);
  // The selection stays on an entry; shrinking the list is no choice by the player.
  if (!m_options.empty()) m_value = std::clamp(m_value, 0, static_cast<int>(m_options.size()) - 1);
}

void Dropdown::awake() {
  if (!m_options.empty()) m_value = std::clamp(m_value, 0, static_cast<int>(m_options.size()) - 1);
}

void Dropdown::onClick() {
  if (!m_interactable || m_options.empty()) return;
  setValue((m_value + 1) % static_cast<int>(m_options.size()));
}

void Dropdown::reflect(ClassBuilder<Dropdown>& c) {
  reflectElement(c);
  c.field("options", &Dropdown::m_options)
      .field("value", &Dropdown::m_value)
      .field("fontSize", &Dropdown::m_fontSize)
      .field("onValueChanged", &Dropdown::m_onValueChanged)
      .op("SetValue", &Dropdown::setValue);
}

}  // namespace rl
