/*
 * Collects the browser's touch, mouse, key and gamepad input and hands it on as InputEvents.
 * Browser callbacks reach the object through their user pointer and append to m_queue as they
 * arrive, with positions already mapped to game pixels through the layout. The gamepad has no such
 * callback here: pump() polls it, then moves the queue into the caller's list. Touches and the
 * left mouse button share one range of finger ids, with kMouseFinger kept for the mouse.
 */
#include "backends/web/web_input.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace rl {

namespace {

constexpr const char* kCanvas = "#canvas";
enum Phase { kStart = 0, kMove = 1, kEnd = 2, kCancel = 3 };

// The standard gamepad mapping's buttons the game uses.
constexpr int kPadA = 0, kPadRightShoulder = 5, kPadLeftTrigger = 6, kPadRightTrigger = 7, kPadBack = 8,
              kPadStart = 9;

// The user pointer is the `this` given at registration, so the object must stay at its address
// while the callbacks are registered.
WebInputSource& self(void* user) { return *static_cast<WebInputSource*>(user); }

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* user) {
  const int phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? kStart
                    : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? kMove
                    : type == EMSCRIPTEN_EVENT_TOUCHEND  ? kEnd
                                                         : kCancel;
  // The event lists every finger still on the screen, not just those that caused it; without the
  // isChanged test a second finger going down would start the first one again.
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (t.isChanged) self(user).touch(phase, t.identifier, t.clientX, t.clientY);
  }
  return EM_TRUE;  // no scrolling, zooming or imitated mouse clicks
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* user) {
  const int phase = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? kStart : type == EMSCRIPTEN_EVENT_MOUSEUP ? kEnd : kMove;
  self(user).mouse(phase, e->button, e->clientX, e->clientY);
  return EM_TRUE;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* user) {
  // Auto-repeat is swallowed here, so a held key queues one key down and no more until it is
  // released.
  if (e->repeat) return EM_TRUE;
  return self(user).key(type == EMSCRIPTEN_EVENT_KEYDOWN, e->code) ? EM_TRUE : EM_FALSE;
}

EM_BOOL onBlur(int, const EmscriptenFocusEvent*, void* user) {
  self(user).releaseAll();
  return EM_FALSE;
}

}  // namespace

// Maps a DOM `code`, which names the physical key whatever the keyboard layout, to the game's key,
// or None when the game has no use for it.
KeyCode keyFromDomCode(std::string_view code) {
  // "KeyD" gives 'D' - 'A' = 3, so KeyCode::A + 3. This needs the letters in KeyCode to be
  // consecutive, as the digits below must be from Alpha0.
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code[3] - 'A'));
  if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (code[5] - '0'));
  struct Named {
    std::string_view code;
    KeyCode key;
  };
  static constexpr Named kNamed[] = {
      {"Escape", KeyCode::Escape},         {"BrowserBack", KeyCode::Escape},  {"Space", KeyCode::Space},
      {"Enter", KeyCode::Return},          {"NumpadEnter", KeyCode::Return},  {"Backspace", KeyCode::Backspace},
      {"Tab", KeyCode::Tab},               {"ArrowUp", KeyCode::UpArrow},     {"ArrowDown", KeyCode::DownArrow},
      {"ArrowLeft", KeyCode::LeftArrow},   {"ArrowRight", KeyCode::RightArrow}, {"ShiftLeft", KeyCode::LeftShift},
      {"ShiftRight", KeyCode::RightShift}, {"ControlLeft", KeyCode::LeftControl},
      {"ControlRight", KeyCode::RightControl},
  };
  for (const Named& n : kNamed)
    if (n.code == code) return n.key;
  return KeyCode::None;
}

WebInputSource::WebInputSource(const CanvasLayout& layout) : m_layout(layout) {
  emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, onTouch);
  emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, onTouch);
  emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, onTouch);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, onTouch);
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, onMouse);
  // Up and move on the window: a press that leaves the canvas still ends.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onMouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onBlur);
}

WebInputSource::~WebInputSource() {
  // Removes every listener registered through Emscripten's HTML5 API, including those set by other
  // code in the program.
  emscripten_html5_remove_all_event_listeners();
}

// Gives a browser touch identifier, which can be any number, a small id that it keeps until the
// finger lifts. An unknown identifier gets the lowest free id above kMouseFinger, or -1 when `add`
// is false. With kMouseFinger + 1 and + 3 taken, a new finger gets + 2.
int WebInputSource::fingerId(long identifier, bool add) {
  if (auto it = m_fingers.find(identifier); it != m_fingers.end()) return it->second;
  if (!add) return -1;
  int id = kMouseFinger + 1;
  while (std::any_of(m_fingers.begin(), m_fingers.end(), [&](const auto& f) { return f.second == id; })) ++id;
  m_fingers[identifier] = id;
  return id;
}

void WebInputSource::touch(int phase, long identifier, double clientX, double clientY) {
  const Vec2 p = m_layout.fromClient(clientX, clientY);
  if (phase == kStart) {
    m_queue.push_back(InputEvent::touchDown(fingerId(identifier, true), p));
    return;
  }
  const int id = fingerId(identifier, false);
  // An unknown finger is one whose touch was already ended, for instance by releaseAll(); its late
  // moves and end are dropped.
  if (id < 0) return;
  if (phase == kMove) {
    m_queue.push_back(InputEvent::touchMove(id, p));
    return;
  }
  m_queue.push_back(phase == kEnd ? InputEvent::touchUp(id, p) : InputEvent::touchCancel(id));
  // Erased only after the event has used the id, which frees it for the next finger.
  m_fingers.erase(identifier);
}

void WebInputSource::mouse(int phase, int button, double clientX, double clientY) {
  const Vec2 p = m_layout.fromClient(clientX, clientY);
  if (phase == kMove) {
    m_queue.push_back(InputEvent::pointerMove(p));
    // While the left button is held, a move is also a drag of the mouse's finger.
    if (m_mouseDown) m_queue.push_back(InputEvent::touchMove(kMouseFinger, p));
    return;
  }
  const bool down = phase == kStart;
  // DOM buttons: 0 left, 1 middle, 2 right; the game's: 0 left, 1 right, 2 middle.
  const int b = button == 0 ? 0 : button == 2 ? 1 : 2;
  if (b == 0) {
    // The left button is one finger and only that, as in the desktop window: the
    // first finger down is the primary pointer anyway, and a pointer press beside
    // it would click every control twice (a switch flipped and flipped back).
    if (down == m_mouseDown) return;
    // Reached only when the state flips, so an up that follows releaseAll() queues nothing: the
    // press was already cancelled.
    m_mouseDown = down;
    m_queue.push_back(down ? InputEvent::touchDown(kMouseFinger, p) : InputEvent::touchUp(kMouseFinger, p));
    return;
  }
  m_queue.push_back(down ? InputEvent::pointerDown(b, p) : InputEvent::pointerUp(b, p));
}

bool WebInputSource::key(bool down, std::string_view code) {
  const KeyCode k = keyFromDomCode(code);
  if (k == KeyCode::None) return false;  // the browser keeps its own keys
  m_queue.push_back(down ? InputEvent::keyDown(k) : InputEvent::keyUp(k));
  return true;
}

// Runs when the window loses focus, since the matching ups may never arrive. Presses end as
// cancels rather than ups, and forgetting the fingers makes any later events for them fall away in
// touch().
void WebInputSource::releaseAll() {
  for (const auto& f : m_fingers) m_queue.push_back(InputEvent::touchCancel(f.second));
  m_fingers.clear();
  if (m_mouseDown) {
    m_mouseDown = false;
    m_queue.push_back(InputEvent::touchCancel(kMouseFinger));
  }
  m_pad = GamepadState{};
}

void WebInputSource::pollGamepad() {
  // The gamepad status calls below read from this sample, so it must come first. If sampling
  // fails, m_pad keeps its last state.
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
  EmscriptenGamepadEvent g{};
  const int count = emscripten_get_num_gamepads();
  bool found = false;
  // The first connected pad wins; others are ignored.
  for (int i = 0; i < count && !found; ++i)
    found = emscripten_get_gamepad_status(i, &g) == EMSCRIPTEN_RESULT_SUCCESS && g.connected;
  if (!found) {
    // Back to neutral, so a pad unplugged with the throttle held doesn't keep driving.
    if (m_pad.connected) m_pad = GamepadState{};
    return;
  }
  // Pads differ in how many axes and buttons they report; one that is missing reads as 0 or not
  // pressed.
  auto axis = [&](int i) { return i < g.numAxes ? std::clamp(static_cast<float>(g.axis[i]), -1.0f, 1.0f) : 0.0f; };
  auto pressed = [&](int i) { return i < g.numButtons && g.digitalButton[i]; };
  auto analog = [&](int i) { return i < g.numButtons ? std::clamp(static_cast<float>(g.analogButton[i]), 0.0f, 1.0f) : 0.0f; };
  m_pad.connected = true;
  m_pad.stickX = axis(0);
  // The browser's stick axis grows downward; negated, pushing up is positive.
  m_pad.stickY = -axis(1);
  m_pad.throttle = analog(kPadRightTrigger);
  m_pad.brake = analog(kPadLeftTrigger);
  m_pad.handBrake = pressed(kPadA) || pressed(kPadRightShoulder);
  // Back and start are the back key, reported as they change.
  const bool back = pressed(kPadBack) || pressed(kPadStart);
  // Both buttons count as one key: pressing start while back is held queues nothing, and the key
  // goes up once both are released.
  if (back != m_padBack) m_queue.push_back(back ? InputEvent::keyDown(KeyCode::Escape) : InputEvent::keyUp(KeyCode::Escape));
  m_padBack = back;
}

void WebInputSource::pump(uint64_t frame, std::vector<InputEvent>& out) {
  // Polled before the queue is copied, so a back press found now goes out in this frame. The next
  // source, if there is one, adds its events after these.
  pollGamepad();
  out.insert(out.end(), m_queue.begin(), m_queue.end());
  m_queue.clear();
  if (m_next) m_next->pump(frame, out);
}

}  // namespace rl
