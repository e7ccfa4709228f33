/*
 * Plays a finger on the steering wheel by pushing touch events into the InputService. steer() is
 * called repeatedly with the wanted turn: the first call that finds the wheel puts the finger down
 * at the top, later ones slide it round the rim, and a target of 0 lifts it. The centre and radius
 * are measured at the grab and kept until release.
 */
#include "backends/desktop/wheel_hand.h"

#include <cmath>

#include "engine/gui/gui_service.h"
#include "engine/input/input_service.h"

namespace rl {

bool WheelHand::findWheel(Vec2& centre, float& radius) const {
  auto* gui = m_world.service<GuiService>();
  auto* input = m_world.service<InputService>();
  KeyboardControl* mark = input ? input->keyboardControl(kWheelControl) : nullptr;
  if (!gui || !mark || mark->picture().empty()) return false;
  for (const GuiDraw& d : gui->immediateDraws()) {
    if (d.texture.name() != mark->picture() || d.rect.width <= 0) continue;
    // The draw's rectangle is in GUI coordinates (y down) before its turn, so
    // its centre is where the wheel turns about.
    centre = Vec2(d.rect.x + d.rect.width / 2, static_cast<float>(m_world.screenHeight()) - (d.rect.y + d.rect.height / 2));
    radius = d.rect.width * kRimFraction;
    return true;
  }
  return false;
}

Vec2 WheelHand::onRim() const {
  const float a = m_turn * math::kDeg2Rad;
  return m_centre + m_radius * Vec2(std::sin(a), std::cos(a));
}

void WheelHand::steer(float target, float dt) {
  auto* input = m_world.service<InputService>();
  if (!input) return;
  if (target == 0) {
    // The finger lifts where it last was, so this comes before m_turn is cleared.
    if (m_down) input->push(InputEvent::touchUp(m_finger, onRim()));
    m_down = false;
    m_turn = 0;
    return;
  }
  if (!m_down) {
    if (!findWheel(m_centre, m_radius)) return;  // this screen has no wheel
    m_turn = 0;
    input->push(InputEvent::touchDown(m_finger, onRim()));
    m_down = true;
    return;
  }
  const float wanted = math::clamp(target, -1, 1) * kMaxTurn;
  // At 60 calls a second this moves at most about 6.7 degrees a call, so a full turn takes about a
  // quarter of a second.
  const float next = math::moveTowards(m_turn, wanted, kTurnSpeed * dt);
  if (next == m_turn) return;  // a resting finger
  m_turn = next;
  input->push(InputEvent::touchMove(m_finger, onRim()));
}

}  // namespace rl
