// Marks an on-screen control that the keyboard and a gamepad work for the
// player where such a device is at hand: the pedals and the hand brake (the
// object's ScreenTexture, held at its centre) and the steering wheel (drawn
// in the GUI pass with `picture`, turned by a finger on its rim).
// Scene data: "KeyboardControl" with control ("accelerator", "brakePedal",
// "handBrake" or "steeringWheel") and picture.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/reflect.h"

namespace rl {

class KeyboardControl final : public Component {
 public:
  const std::string& control() const { return m_control; }
  const std::string& picture() const { return m_picture; }
  void setControl(std::string control, std::string picture = {}) {
    m_control = std::move(control);
    m_picture = std::move(picture);
  }

  void onEnable() override;
  void onDisable() override;
  static void reflect(ClassBuilder<KeyboardControl>& c);

 private:
  std::string m_control;
  std::string m_picture;
};

}  // namespace rl
