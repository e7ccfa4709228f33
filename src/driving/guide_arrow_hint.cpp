/*
 * Decides once per frame, from the manager's state, whether a hint text and its optional backing
 * show. Driving must hold first; after that either the board arrow or the next ring gate settles
 * it.
 */
#include "driving/guide_arrow_hint.h"

#include "driving/game_manager.h"
#include "driving/ring_gates.h"

void GuideArrowHint::reflect(rl::ClassBuilder<GuideArrowHint>& c) {
  c.field("mtext_hint", &GuideArrowHint::mtext_hint)
      .field("mb_ring", &GuideArrowHint::mb_ring)
      .field("mgui_backing", &GuideArrowHint::mgui_backing);
}

void GuideArrowHint::awake() {
  if (!mtext_hint) mtext_hint = getComponent<rl::ScreenText>();
}

// A hint is for the drive: not under the tutorial overlay, which tells what to do first,
// nor over the pause page.
bool GuideArrowHint::Driving(const GameManager& m) {
  if (!m.mg_playArea || !m.mg_playArea->activeInHierarchy()) return false;
  return !(m.mgui_tuts && m.mgui_tuts->isActiveAndEnabled());
}

void GuideArrowHint::lateUpdate() {
  if (!mtext_hint) return;
  const GameManager* manager = GameManager::mstatic_gameManager.get();
  // Starts as hidden, so a missing manager or any test that does not hold puts the hint away.
  bool shown = false;
  if (manager && Driving(*manager)) {
    if (!mb_ring) {
      shown = manager->PointsAtBoard();
    } else if (const auto gate = manager->mb_showDirection ? std::nullopt : game::shownRingGate()) {
      shown = true;
      mtext_hint->setText("Drive through the ring: gate " + std::to_string(gate->number) + " / " +
                          std::to_string(gate->count));
    }
  }
  // The backing is compared on its own, as its state may differ from the text's when a scene
  // starts.
  if (mtext_hint->enabled() != shown) mtext_hint->setEnabled(shown);
  if (mgui_backing && mgui_backing->enabled() != shown) mgui_backing->setEnabled(shown);
}
