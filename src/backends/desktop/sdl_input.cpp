/*
 * Maps SDL events onto the game's input events. SdlInputSource passes each event to the
 * translator, which appends zero or more events to the queue; pump hands the queue over once and
 * then lets the chained source add its own. The translator remembers which fingers are down,
 * whether the mouse finger is down and the gamepad's state. Sticks, triggers and the hand brake
 * change that state and queue nothing. Positions fit the screen only once setSizes has been given
 * the real sizes.
 */
#include "backends/desktop/sdl_input.h"

#include <algorithm>
#include <cmath>

namespace rl {

// Letters and digits are mapped by offset, which needs both runs to be consecutive in KeyCode:
// SDLK_c is 2 past SDLK_a and gives A + 2.
KeyCode keyFromSdl(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    default: return KeyCode::None;
  }
}

// Kept at 1 or more because fromWindow divides by the window's size.
void SdlInputTranslator::setSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
  m_windowW = std::max(1, windowWidth), m_windowH = std::max(1, windowHeight);
  m_pixelW = std::max(1, pixelWidth), m_pixelH = std::max(1, pixelHeight);
}

// Scales window units to pixels and flips y: with a 1280 x 800 window on 2560 x 1600 pixels, (100,
// 200) becomes (200, 1200).
Vec2 SdlInputTranslator::fromWindow(float x, float y) const {
  const float sx = static_cast<float>(m_pixelW) / m_windowW, sy = static_cast<float>(m_pixelH) / m_windowH;
  return Vec2(x * sx, m_pixelH - y * sy);
}

// Finger positions run from 0 to 1 from the top left, so (0.25, 0.25) on 1280 x 800 pixels is
// (320, 600).
Vec2 SdlInputTranslator::fromNormalised(float x, float y) const {
  return Vec2(x * m_pixelW, (1 - y) * m_pixelH);
}

// Gives -1 for an unknown finger unless `add` is set, which only a finger-down does.
int SdlInputTranslator::fingerId(SDL_FingerID f, bool add) {
  if (auto it = m_fingers.find(f); it != m_fingers.end()) return it->second;
  if (!add) return -1;
  // The smallest id not in use, as touch screens number their fingers.
  int id = kMouseFinger + 1;
  // With 1 and 3 in use, 1 is taken, 2 is free and the break leaves before the increment, so 2 is
  // returned.
  for (bool taken = true; taken; ++id) {
    taken = false;
    for (auto& [k, v] : m_fingers) taken = taken || v == id;
    if (!taken) break;
  }
  m_fingers[f] = id;
  return id;
}

void SdlInputTranslator::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
  switch (e.type) {
    case SDL_FINGERDOWN: {
      out.push_back(InputEvent::touchDown(fingerId(e.tfinger.fingerId, true), fromNormalised(e.tfinger.x, e.tfinger.y)));
      break;
    }
    case SDL_FINGERMOTION: {
      const int id = fingerId(e.tfinger.fingerId, false);
      if (id >= 0) out.push_back(InputEvent::touchMove(id, fromNormalised(e.tfinger.x, e.tfinger.y)));
      break;
    }
    case SDL_FINGERUP: {
      const int id = fingerId(e.tfinger.fingerId, false);
      if (id < 0) break;
      out.push_back(InputEvent::touchUp(id, fromNormalised(e.tfinger.x, e.tfinger.y)));
      // Frees the id for the next finger, so it comes after the last use.
      m_fingers.erase(e.tfinger.fingerId);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;  // a touch already reported as a finger
      const Vec2 p = fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // Middle and side buttons all become 2.
      const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      if (button == 0) {
        // The left button is one finger on the screen, and only that: the first
        // finger down is the primary pointer anyway, and a pointer press beside
        // the finger would click every control twice.
        if (down == m_mouseDown) break;
        // Reached only when the state changes: the button-up that follows a cancel on lost focus
        // stops at the test above.
        m_mouseDown = down;
        out.push_back(down ? InputEvent::touchDown(kMouseFinger, p) : InputEvent::touchUp(kMouseFinger, p));
        break;
      }
      out.push_back(down ? InputEvent::pointerDown(button, p) : InputEvent::pointerUp(button, p));
      break;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      const Vec2 p = fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      out.push_back(InputEvent::pointerMove(p));
      if (m_mouseDown) out.push_back(InputEvent::touchMove(kMouseFinger, p));
      break;
    }
    case SDL_WINDOWEVENT:
      // A window that loses the mouse lifts its finger, so nothing stays pressed.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && m_mouseDown) {
        m_mouseDown = false;
        out.push_back(InputEvent::touchCancel(kMouseFinger));
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key gives one keyDown, however often SDL repeats it.
      if (e.key.repeat) break;
      const KeyCode k = keyFromSdl(e.key.keysym.sym);
      if (k == KeyCode::None) break;
      out.push_back(e.type == SDL_KEYDOWN ? InputEvent::keyDown(k) : InputEvent::keyUp(k));
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      // The lowest raw value, -32768, would otherwise come out just below -1.
      const float v = std::clamp(e.caxis.value / 32767.0f, -1.0f, 1.0f);
      switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: m_pad.stickX = v; break;
        // SDL's stick y grows downwards; negated, up is positive.
        case SDL_CONTROLLER_AXIS_LEFTY: m_pad.stickY = -v; break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: m_pad.throttle = std::max(0.0f, v); break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: m_pad.brake = std::max(0.0f, v); break;
        default: break;
      }
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_BACK:
        case SDL_CONTROLLER_BUTTON_START:
          out.push_back(down ? InputEvent::keyDown(KeyCode::Escape) : InputEvent::keyUp(KeyCode::Escape));
          break;
        case SDL_CONTROLLER_BUTTON_A:
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: m_pad.handBrake = down; break;
        default: break;
      }
      break;
    }
    case SDL_CONTROLLERDEVICEADDED: m_pad.connected = true; break;
    // A fresh state, so the last stick and pedal values don't stay in force.
    case SDL_CONTROLLERDEVICEREMOVED: m_pad = GamepadState{}; break;
    default: break;
  }
}

void SdlInputSource::pump(uint64_t frame, std::vector<InputEvent>& out) {
  out.insert(out.end(), m_queue.begin(), m_queue.end());
  m_queue.clear();
  if (m_next) m_next->pump(frame, out);
}

}  // namespace rl
