#include "engine/input/input_service.h"

#include <algorithm>
#include <set>
#include <utility>

namespace rl {

namespace {

bool finished(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

// Events of one finger, button or key keep their order: once one waits, the
// later ones of the same channel wait behind it.
std::pair<int, int> channel(const InputEvent& e) {
  using K = InputEvent::Kind;
  switch (e.kind) {
    case K::TouchDown:
    case K::TouchMove:
    case K::TouchUp:
    case K::TouchCancel:
      return {0, e.id};
    case K::PointerDown:
    case K::PointerUp:
      return {1, e.id};
    case K::PointerMove:
      return {1, -1};
    case K::KeyDown:
    case K::KeyUp:
      return {2, static_cast<int>(e.key)};
  }
  return {3, 0};
}

}  // namespace

void InputService::setMultiTouchEnabled(bool on) {
  m_multiTouch = on;
  refreshSingle();
}

bool InputService::anyKeyDown() const {
  for (const Edge& e : m_keys)
    if (e.down) return true;
  return false;
}

void InputService::beginFrame() {
  m_keyboardControls.compact();
  advance();
  m_frame.clear();
  std::swap(m_frame, m_waiting);
  if (m_source) m_source->pump(m_world.time().frameCount, m_frame);
  m_frame.insert(m_frame.end(), m_pushed.begin(), m_pushed.end());
  m_pushed.clear();

  std::set<std::pair<int, int>> held;
  for (const InputEvent& e : m_frame) {
    auto ch = channel(e);
    if (held.count(ch) || !apply(e)) {
      held.insert(ch);
      m_waiting.push_back(e);
    }
  }
  refreshPrimary();
  refreshSingle();
}

void InputService::advance() {
  std::erase_if(m_touches, finished);
  for (Touch& t : m_touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  for (Edge& e : m_buttons) e.down = e.up = false;
  for (Edge& e : m_keys) e.down = e.up = false;
  m_mouseDownNow = m_mouseUpNow = false;
  m_primaryReleasedNow = false;
}

bool InputService::applyEdge(Edge& e, bool down) {
  if (down) {
    if (e.up) return false;  // went up this frame: the new press shows next frame
    if (!e.held) e.down = true;
    e.held = true;
  } else {
    if (e.down) return false;  // went down this frame: the release shows next frame
    if (e.held) e.up = true;
    e.held = false;
  }
  return true;
}

bool InputService::apply(const InputEvent& e) {
  using K = InputEvent::Kind;
  switch (e.kind) {
    case K::TouchDown:
    case K::TouchMove:
    case K::TouchUp:
    case K::TouchCancel:
      return applyTouch(e);
    case K::PointerMove:
      m_pointer = e.position;
      return true;
    case K::PointerDown:
    case K::PointerUp: {
      if (!valid(e.id)) {
        reject("pointer button " + std::to_string(e.id) + " does not exist (0 to 2)");
        return true;
      }
      const bool down = e.kind == K::PointerDown;
      if (e.id == 0) {
        if (down ? m_mouseUpNow : m_mouseDownNow) return false;
        if (down && !m_mouseHeld) m_mouseDownNow = true;
        if (!down && m_mouseHeld) m_mouseUpNow = true;
        m_mouseHeld = down;
      } else if (!applyEdge(m_buttons[e.id], down)) {
        return false;
      }
      m_pointer = e.position;
      return true;
    }
    case K::KeyDown:
    case K::KeyUp:
      if (e.key == KeyCode::None || e.key == KeyCode::Count) {
        reject("key event without a key");
        return true;
      }
      // A repeated press or a release of a key not held changes nothing.
      return applyEdge(m_keys[index(e.key)], e.kind == K::KeyDown);
  }
  return true;
}

bool InputService::applyTouch(const InputEvent& e) {
  using K = InputEvent::Kind;
  auto it = std::find_if(m_touches.begin(), m_touches.end(), [&](const Touch& t) { return t.fingerId == e.id; });
  const std::string finger = "finger " + std::to_string(e.id);
  if (e.kind == K::TouchDown) {
    if (it != m_touches.end()) {
      if (finished(*it)) return false;  // lifted this frame: down again next frame
      reject(finger + " came down while already down");
      return true;
    }
    const bool screenEmpty = std::none_of(m_touches.begin(), m_touches.end(), [](const Touch& t) { return !finished(t); });
    if (m_primaryFinger < 0 && screenEmpty && !m_primaryReleasedNow) {
      m_primaryFinger = e.id;
      m_pointer = e.position;
    }
    m_touches.push_back(Touch{e.id, e.position, {0, 0}, TouchPhase::Began});
    return true;
  }
  if (it == m_touches.end()) {
    reject(finger + (e.kind == K::TouchMove ? " moved" : " lifted") + " without being down");
    return true;
  }
  // A finger shows its first frame as began; what it did next shows next frame.
  if (it->phase == TouchPhase::Began || finished(*it)) return false;
  if (e.kind == K::TouchCancel) {
    it->phase = TouchPhase::Canceled;
  } else {
    it->deltaPosition += e.position - it->position;
    it->position = e.position;
    if (e.kind == K::TouchUp) it->phase = TouchPhase::Ended;
    else if (it->deltaPosition != Vec2(0, 0)) it->phase = TouchPhase::Moved;
  }
  if (e.id == m_primaryFinger) {
    m_pointer = it->position;
    if (finished(*it)) {
      m_primaryFinger = -1;
      m_primaryReleasedNow = true;
    }
  }
  return true;
}

void InputService::refreshPrimary() {
  // A press and a release of one source never share a frame (the release
  // waits), so the edges follow from the held state.
  Edge& b = m_buttons[0];
  const bool wasHeld = b.held;
  b.held = m_mouseHeld || m_primaryFinger >= 0;
  b.down = b.held && !wasHeld;
  b.up = !b.held && wasHeld;
}

void InputService::refreshSingle() {
  m_singleTouch.clear();
  if (!m_touches.empty()) m_singleTouch.push_back(m_touches.front());
}

void InputService::reject(const std::string& what) {
  m_world.log().write("[error] input, frame " + std::to_string(m_world.time().frameCount) + ": " + what +
                      "; event ignored");
}

}  // namespace rl
