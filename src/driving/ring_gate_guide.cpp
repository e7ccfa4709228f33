/*
 * Points an arrow at the ring gate shown now and hides arrow and distance text when there is none.
 * The gate is looked up afresh each late update, so no pointer to it outlives the frame.
 */
#include "driving/ring_gate_guide.h"

#include "driving/game_manager.h"
#include "driving/guide_look.h"
#include "driving/ring_gates.h"
#include "driving/scene_ops.h"

using namespace rl;

void RingGateGuide::reflect(ClassBuilder<RingGateGuide>& c) {
  c.field("mtext_distance", &RingGateGuide::mtext_distance);
}

void RingGateGuide::awake() {
  m_arrow = getComponent<Renderer>();
  Show(false);
}

void RingGateGuide::Show(bool shown) {
  if (m_arrow && m_arrow->enabled() != shown) m_arrow->setEnabled(shown);
  if (mtext_distance && mtext_distance->enabled() != shown) mtext_distance->setEnabled(shown);
}

void RingGateGuide::lateUpdate() {
  const GameManager* manager = GameManager::mstatic_gameManager.get();
  // A missing manager also counts as no gate.
  const auto gate = manager && !manager->mb_showDirection ? game::shownRingGate() : std::nullopt;
  // Must come before the return, or the guide would stay visible after the last gate goes.
  Show(gate.has_value());
  if (!gate) return;
  const Vec3 at = gate->gate->transform().position();
  game::turnToward(transform(), at);
  if (m_arrow) game::showGuide(*m_arrow, mtext_distance.get(), at);
}
