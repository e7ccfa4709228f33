// Turns SDL events into the game's input: touch fingers with small ids and
// positions in pixels from the bottom left, the left mouse button as one
// more finger (the primary pointer when no other finger is down), the other
// buttons as pointer buttons, keys by the game's key codes, and the gamepad
// (its back and start buttons are the back key; sticks and triggers go to
// the gamepad state the drive controls read).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/input/gamepad_state.h"
#include "engine/input/input_source.h"

namespace rl {

// The key code of an SDL key; KeyCode::None for keys the game has no name for.
KeyCode keyFromSdl(SDL_Keycode key);

class SdlInputTranslator {
 public:
  // The finger id the mouse uses; touch fingers count up from 1.
  static constexpr int kMouseFinger = 0;

  // Sizes of the window (SDL's event units) and of the drawing surface (pixels).
  void setSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
  // Appends the game events for one SDL event.
  void translate(const SDL_Event& e, std::vector<InputEvent>& out);
  const GamepadState& gamepad() const { return m_pad; }

 private:
  Vec2 fromWindow(float x, float y) const;
  Vec2 fromNormalised(float x, float y) const;
  int fingerId(SDL_FingerID f, bool add);

  int m_windowW = 1280, m_windowH = 800, m_pixelW = 1280, m_pixelH = 800;
  bool m_mouseDown = false;
  std::map<SDL_FingerID, int> m_fingers;
  GamepadState m_pad;
};

// The input source of a windowed run: events gathered from the window's
// event loop since the last frame.
class SdlInputSource final : public InputSource {
 public:
  SdlInputTranslator& translator() { return m_translator; }
  void handle(const SDL_Event& e) { m_translator.translate(e, m_queue); }
  void pump(uint64_t frame, std::vector<InputEvent>& out) override;
  // A source to run behind this one (an input script); events of both arrive.
  void chain(std::unique_ptr<InputSource> next) { m_next = std::move(next); }

 private:
  SdlInputTranslator m_translator;
  std::vector<InputEvent> m_queue;
  std::unique_ptr<InputSource> m_next;
};

}  // namespace rl
