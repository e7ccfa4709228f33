/*
 * Hands each control to its world's input service on enabling and takes it back on disabling; in a
 * world without that service both hooks do nothing.
 */
#include "platform/input/keyboard_control.h"

#include "engine/input/input_service.h"

namespace rl {

void KeyboardControl::reflect(ClassBuilder<KeyboardControl>& c) {
  c.field("control", &KeyboardControl::m_control).field("picture", &KeyboardControl::m_picture);
}

void KeyboardControl::onEnable() {
  if (auto* in = World::of(gameObject()).service<InputService>()) in->addKeyboardControl(*this);
}

void KeyboardControl::onDisable() {
  if (auto* in = World::of(gameObject()).service<InputService>()) in->removeKeyboardControl(*this);
}

}  // namespace rl
