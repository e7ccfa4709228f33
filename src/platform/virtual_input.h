// Named virtual axes and buttons: on-screen controls set them, the vehicle's
// input reader reads them. An axis object outlives its registration: a
// control that keeps one after it was removed can still set it, but readers
// by name no longer see it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace rl {

class VirtualAxis {
 public:
  explicit VirtualAxis(std::string name) : m_name(std::move(name)) {}
  const std::string& name() const { return m_name; }
  float value() const { return m_value; }
  void update(float value) { m_value = value; }

 private:
  std::string m_name;
  float m_value = 0;
};

class VirtualButton {
 public:
  explicit VirtualButton(std::string name) : m_name(std::move(name)) {}
  const std::string& name() const { return m_name; }
  void pressed();
  void released();
  bool held() const { return m_held; }
  // True in the frame after the press (or release), so a reader sees the
  // edge whichever order the components of a frame run in.
  bool wentDown() const;
  bool wentUp() const;

 private:
  std::string m_name;
  bool m_held = false;
  uint64_t m_pressedFrame = 0;
  uint64_t m_releasedFrame = 0;
};

struct VirtualInput {
  // Axes. registerAxis creates and registers; a name already taken keeps
  // its axis (returned) and an error is logged.
  static bool axisExists(std::string_view name);
  static std::shared_ptr<VirtualAxis> axis(std::string_view name);  // null when none
  static std::shared_ptr<VirtualAxis> registerAxis(std::string_view name);
  static void unregisterAxis(std::string_view name);
  // An unregistered axis reads 0.
  static float getAxis(std::string_view name);
  // Sets the registered axis, registering it first when needed.
  static void setAxis(std::string_view name, float value);

  // Buttons, with the same rules.
  static bool buttonExists(std::string_view name);
  static std::shared_ptr<VirtualButton> button(std::string_view name);
  static std::shared_ptr<VirtualButton> registerButton(std::string_view name);
  static void unregisterButton(std::string_view name);
  static bool getButton(std::string_view name);  // false when unregistered
  static bool getButtonDown(std::string_view name);
  static bool getButtonUp(std::string_view name);
  static void setButtonDown(std::string_view name);
  static void setButtonUp(std::string_view name);
};

}  // namespace rl
