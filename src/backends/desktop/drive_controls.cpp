#include "backends/desktop/drive_controls.h"

#include <cmath>

#include "engine/input/input_service.h"
#include "platform/gui.h"
#include "platform/virtual_input.h"

namespace rl {

namespace {

constexpr float kDeadZone = 0.15f;
constexpr float kKeySpeed = 5;  // axis units per second while a key moves it

float dead(float v) { return std::fabs(v) < kDeadZone ? 0 : v; }

}  // namespace

void DriveControls::hold(Hold& h, bool want) {
  auto* input = m_world.service<InputService>();
  if (!input || want == h.down) return;
  if (want) {
    KeyboardControl* mark = input->keyboardControl(h.control);
    auto* t = mark ? mark->getComponent<ScreenTexture>() : nullptr;
    if (!t || !t->enabled()) return;  // this screen has no such control
    const Rect r = t->screenRect();
    h.at = Vec2(r.x + r.width / 2, r.y + r.height / 2);
    input->push(InputEvent::touchDown(h.finger, h.at));
  } else {
    // Lifted where it went down, so the control sees its release.
    input->push(InputEvent::touchUp(h.finger, h.at));
  }
  h.down = want;
}

void DriveControls::drive(const char* axis, float target, float& value, bool& writing, float dt) {
  target = math::clamp(target, -1, 1);
  value = math::moveTowards(value, target, kKeySpeed * dt);
  // Only while these controls move the axis: touch controls own it otherwise.
  if (target != 0 || value != 0) {
    VirtualInput::setAxis(axis, value);
    writing = true;
  } else if (writing) {
    VirtualInput::setAxis(axis, 0);
    writing = false;
  }
}

void DriveControls::beginFrame() {
  auto* input = m_world.service<InputService>();
  if (!input) return;
  auto any = [&](KeyCode a, KeyCode b) { return input->key(a) || input->key(b); };
  const GamepadState pad = m_pad ? *m_pad : GamepadState{};
  const float keysH = (any(KeyCode::RightArrow, KeyCode::D) ? 1.0f : 0.0f) - (any(KeyCode::LeftArrow, KeyCode::A) ? 1.0f : 0.0f);
  const float keysV = (any(KeyCode::UpArrow, KeyCode::W) ? 1.0f : 0.0f) - (any(KeyCode::DownArrow, KeyCode::S) ? 1.0f : 0.0f);
  const float padV = dead(pad.throttle) - dead(pad.brake) + dead(pad.stickY);
  const float dt = m_world.time().unscaledDeltaTime;
  // Keys ramp the axis; an analogue stick or trigger sets it at once.
  const float steer = keysH != 0 || dead(pad.stickX) == 0 ? keysH : dead(pad.stickX);
  drive("Horizontal", steer, m_h, m_writingH, keysH != 0 || steer == 0 ? dt : 1e9f);
  m_wheel.steer(steer, dt);
  if (keysV != 0 || padV == 0) drive("Vertical", keysV, m_v, m_writingV, dt);
  else drive("Vertical", padV, m_v, m_writingV, 1e9f);

  hold(m_handBrake, input->key(KeyCode::Space) || pad.handBrake);
  const float v = keysV != 0 ? keysV : padV;
  hold(m_gas, v > 0.3f);
  hold(m_brake, v < -0.3f);
}

}  // namespace rl
