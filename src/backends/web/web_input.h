// Turns the page's events into the game's input: touch points with small
// finger ids (smallest free from 1, as touch screens number them) and
// positions in canvas pixels from the bottom left, the mouse as one more
// finger (and the primary pointer), keys by the game's key codes, and the
// first gamepad, read once a frame, into the state the drive controls read.
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/input/gamepad_state.h"
#include "backends/web/canvas_layout.h"
#include "engine/input/input_source.h"

namespace rl {

// The key code of a DOM `KeyboardEvent.code` ("KeyA", "ArrowUp", "Escape"...).
KeyCode keyFromDomCode(std::string_view code);

class WebInputSource final : public InputSource {
 public:
  static constexpr int kMouseFinger = 0;

  // Listens on the canvas and the window from now until destroyed.
  explicit WebInputSource(const CanvasLayout& layout);
  ~WebInputSource() override;
  WebInputSource(const WebInputSource&) = delete;
  WebInputSource& operator=(const WebInputSource&) = delete;

  void pump(uint64_t frame, std::vector<InputEvent>& out) override;
  // A source to run behind this one (an input script); events of both arrive.
  void chain(std::unique_ptr<InputSource> next) { m_next = std::move(next); }
  const GamepadState& gamepad() const { return m_pad; }

  // Called by the page's event handlers (positions in CSS pixels of the window).
  void touch(int phase, long identifier, double clientX, double clientY);
  void mouse(int phase, int button, double clientX, double clientY);
  bool key(bool down, std::string_view code);
  // Everything held is let go (the tab went to the background).
  void releaseAll();

 private:
  int fingerId(long identifier, bool add);
  void pollGamepad();

  const CanvasLayout& m_layout;
  std::vector<InputEvent> m_queue;
  std::map<long, int> m_fingers;
  bool m_mouseDown = false;
  GamepadState m_pad;
  bool m_padBack = false;  // back or start held at the last poll
  std::unique_ptr<InputSource> m_next;
};

}  // namespace rl
