// Touch, pointer and key input of the current frame. The state changes only
// between frames: every hook of a frame sees the same touches and edges.
// Positions are pixels from the bottom left corner of the screen, y up; the
// screen size is Screen::width() and Screen::height().
#pragma once

#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/screen.h"
#include "platform/input/key_code.h"
#include "platform/input/keyboard_control.h"
#include "platform/input/touch.h"

namespace rl {

struct Input {
  // Current touches in the order their fingers came down. With multi-touch
  // off only the oldest finger is reported.
  static const std::vector<Touch>& touches();
  static int touchCount();
  // The touch at that index; out of range gives a touch with finger id -1
  // and an error in the log.
  static Touch getTouch(int index);
  static bool multiTouchEnabled();
  static void setMultiTouchEnabled(bool enabled);

  // Pointer buttons: 0 primary, 1 secondary, 2 middle. The primary pointer
  // is the mouse's first button or the first finger that touches an empty
  // screen, whichever holds.
  static bool getMouseButton(int button);
  static bool getMouseButtonDown(int button);  // went down this frame
  static bool getMouseButtonUp(int button);    // went up this frame
  // Pointer position (x, y, 0).
  static Vec3 mousePosition();

  static bool getKey(KeyCode key);      // held
  static bool getKeyDown(KeyCode key);  // went down this frame
  static bool getKeyUp(KeyCode key);    // went up this frame
  static bool anyKeyDown();
};

}  // namespace rl
