// One raw input event as a backend delivers it: a finger, a pointer button
// or a key going down, moving or going up. Positions are pixels from the
// bottom left corner of the screen.
#pragma once

#include "platform/engine/math.h"
#include "platform/input/key_code.h"

namespace rl {

struct InputEvent {
  enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, PointerMove, PointerDown, PointerUp, KeyDown, KeyUp };
  Kind kind = Kind::TouchDown;
  int id = 0;  // finger id, pointer button (0..2)
  KeyCode key = KeyCode::None;
  Vec2 position{0, 0};

  static InputEvent touchDown(int finger, Vec2 p) { return {Kind::TouchDown, finger, KeyCode::None, p}; }
  static InputEvent touchMove(int finger, Vec2 p) { return {Kind::TouchMove, finger, KeyCode::None, p}; }
  static InputEvent touchUp(int finger, Vec2 p) { return {Kind::TouchUp, finger, KeyCode::None, p}; }
  static InputEvent touchCancel(int finger) { return {Kind::TouchCancel, finger, KeyCode::None, {}}; }
  static InputEvent pointerMove(Vec2 p) { return {Kind::PointerMove, 0, KeyCode::None, p}; }
  static InputEvent pointerDown(int button, Vec2 p) { return {Kind::PointerDown, button, KeyCode::None, p}; }
  static InputEvent pointerUp(int button, Vec2 p) { return {Kind::PointerUp, button, KeyCode::None, p}; }
  static InputEvent keyDown(KeyCode k) { return {Kind::KeyDown, 0, k, {}}; }
  static InputEvent keyUp(KeyCode k) { return {Kind::KeyUp, 0, k, {}}; }
};

}  // namespace rl
