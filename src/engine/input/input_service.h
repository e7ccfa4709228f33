// Keeps the touch, pointer and key state of the current frame. At the start
// of each frame it takes the frame's events from its source (and any pushed
// directly), advances the phases of the previous frame (began -> stationary,
// ended -> gone) and applies the events in order. An event that would hide
// another of the same finger, button or key in one frame (down and up
// together) waits for the next frame, so no tap is lost.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_source.h"
#include "engine/live_list.h"
#include "engine/world.h"
#include "platform/input.h"
#include "platform/input/keyboard_control.h"

namespace rl {

class InputService final : public Service {
 public:
  explicit InputService(World& world) : m_world(world) {}

  // The backend that feeds events; none means only pushed events arrive.
  void setSource(std::unique_ptr<InputSource> source) { m_source = std::move(source); }
  InputSource* source() const { return m_source.get(); }
  // Hands the source back to the caller (to chain it behind another).
  std::unique_ptr<InputSource> takeSource() { return std::move(m_source); }
  // Feeds an event for the next frame (tests, tools).
  void push(const InputEvent& e) { m_pushed.push_back(e); }

  void beginFrame() override;

  // ---- state of the current frame ----
  const std::vector<Touch>& touches() const { return m_multiTouch ? m_touches : m_singleTouch; }
  bool multiTouchEnabled() const { return m_multiTouch; }
  void setMultiTouchEnabled(bool on);
  bool button(int b) const { return valid(b) && m_buttons[b].held; }
  bool buttonDown(int b) const { return valid(b) && m_buttons[b].down; }
  bool buttonUp(int b) const { return valid(b) && m_buttons[b].up; }
  Vec2 pointerPosition() const { return m_pointer; }
  // The mouse's own first button alone, without the finger that also drives the primary pointer.
  bool mouseDown() const { return m_mouseDownNow; }
  bool mouseUp() const { return m_mouseUpNow; }
  bool key(KeyCode k) const { return m_keys[index(k)].held; }
  bool keyDown(KeyCode k) const { return m_keys[index(k)].down; }
  bool keyUp(KeyCode k) const { return m_keys[index(k)].up; }
  bool anyKeyDown() const;

  // ---- the on-screen controls a keyboard or gamepad works ----
  void addKeyboardControl(KeyboardControl& c) { m_keyboardControls.add(c); }
  void removeKeyboardControl(KeyboardControl& c) { m_keyboardControls.remove(c); }
  // The first enabled control of that kind, or nullptr when the screen has none.
  KeyboardControl* keyboardControl(std::string_view control) const {
    for (KeyboardControl* c : m_keyboardControls)
      if (c->control() == control) return c;
    return nullptr;
  }

 private:
  struct Edge {
    bool held = false, down = false, up = false;
  };
  static constexpr int kButtons = 3;
  static bool valid(int b) { return b >= 0 && b < kButtons; }
  static size_t index(KeyCode k) { return static_cast<size_t>(k) < static_cast<size_t>(KeyCode::Count) ? static_cast<size_t>(k) : 0; }
  void advance();
  // Applies one event; false when it must wait for the next frame.
  bool apply(const InputEvent& e);
  bool applyTouch(const InputEvent& e);
  static bool applyEdge(Edge& e, bool down);
  void refreshPrimary();
  void refreshSingle();
  void reject(const std::string& what);

  World& m_world;
  std::unique_ptr<InputSource> m_source;
  std::vector<InputEvent> m_pushed, m_waiting, m_frame;
  std::vector<Touch> m_touches, m_singleTouch;
  bool m_multiTouch = true;
  std::array<Edge, kButtons> m_buttons{};
  std::array<Edge, static_cast<size_t>(KeyCode::Count)> m_keys{};
  Vec2 m_pointer{0, 0};
  bool m_mouseHeld = false;  // the pointer's own first button
  bool m_mouseDownNow = false, m_mouseUpNow = false;
  int m_primaryFinger = -1;  // the finger that drives the primary pointer
  bool m_primaryReleasedNow = false;
  LiveList<KeyboardControl> m_keyboardControls;
};

}  // namespace rl
