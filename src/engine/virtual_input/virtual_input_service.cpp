/*
 * Keeps virtual axes and buttons in two tables keyed by name, handing out shared pointers.
 * Registration for both goes through registerIn, and a lookup of an unknown name gives null.
 */
#include "engine/virtual_input/virtual_input_service.h"

namespace rl {

// The first registration of a name wins. A second one logs an error and returns the existing
// object, so both callers share one state and the result is not null.
template <class T>
std::shared_ptr<T> VirtualInputService::registerIn(Table<T>& table, std::string_view name, const char* kind) {
  std::string key(name);
  if (auto it = table.find(key); it != table.end()) {
    m_world.log().write("[error] virtual " + std::string(kind) + " '" + key +
                        "' is already registered; the existing one is kept");
    return it->second;
  }
  auto made = std::make_shared<T>(key);
  table.emplace(std::move(key), made);
  return made;
}

std::shared_ptr<VirtualAxis> VirtualInputService::axis(std::string_view name) const {
  auto it = m_axes.find(std::string(name));
  return it == m_axes.end() ? nullptr : it->second;
}
std::shared_ptr<VirtualAxis> VirtualInputService::registerAxis(std::string_view name) {
  return registerIn(m_axes, name, "axis");
}
// Erasing an unknown name does nothing. After a removal the name can be registered again, which
// makes a new object separate from the one old holders keep.
void VirtualInputService::unregisterAxis(std::string_view name) { m_axes.erase(std::string(name)); }

std::shared_ptr<VirtualButton> VirtualInputService::button(std::string_view name) const {
  auto it = m_buttons.find(std::string(name));
  return it == m_buttons.end() ? nullptr : it->second;
}
std::shared_ptr<VirtualButton> VirtualInputService::registerButton(std::string_view name) {
  return registerIn(m_buttons, name, "button");
}
void VirtualInputService::unregisterButton(std::string_view name) { m_buttons.erase(std::string(name)); }

}  // namespace rl
