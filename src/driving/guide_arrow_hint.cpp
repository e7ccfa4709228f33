/*
 * Each lateUpdate copies the manager's PointsAtBoard answer into the text's enabled flag, writing
 * it only on a change; with no manager the hint stays off.
 */
#include "driving/guide_arrow_hint.h"

#include "driving/game_manager.h"

void GuideArrowHint::reflect(rl::ClassBuilder<GuideArrowHint>& c) {
  c.field("mtext_hint", &GuideArrowHint::mtext_hint);
}

void GuideArrowHint::awake() {
  if (!mtext_hint) mtext_hint = getComponent<rl::ScreenText>();
}

void GuideArrowHint::lateUpdate() {
  if (!mtext_hint) return;
  const GameManager* manager = GameManager::mstatic_gameManager.get();
  const bool shown = manager && manager->PointsAtBoard();
  if (mtext_hint->enabled() != shown) mtext_hint->setEnabled(shown);
}
