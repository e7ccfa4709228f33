// The registry of virtual axes and buttons by name, for the running world.
// Removing a name leaves the object itself alive for whoever still holds it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/world.h"
#include "platform/virtual_input.h"

namespace rl {

class VirtualInputService final : public Service {
 public:
  explicit VirtualInputService(World& world) : m_world(world) {}

  std::shared_ptr<VirtualAxis> axis(std::string_view name) const;
  std::shared_ptr<VirtualAxis> registerAxis(std::string_view name);
  void unregisterAxis(std::string_view name);
  std::shared_ptr<VirtualButton> button(std::string_view name) const;
  std::shared_ptr<VirtualButton> registerButton(std::string_view name);
  void unregisterButton(std::string_view name);

 private:
  template <class T>
  using Table = std::unordered_map<std::string, std::shared_ptr<T>>;
  template <class T>
  std::shared_ptr<T> registerIn(Table<T>& table, std::string_view name, const char* kind);

  World& m_world;
  Table<VirtualAxis> m_axes;
  Table<VirtualButton> m_buttons;
};

}  // namespace rl
