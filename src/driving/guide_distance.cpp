/*
 * Follows the arrow's renderer, found in awake, and labels it with the distance to the manager's
 * guide target, measured anew each late update.
 */
#include "driving/guide_distance.h"

#include "driving/game_manager.h"
#include "driving/guide_look.h"
#include "driving/scene_ops.h"

using namespace rl;

void GuideDistance::reflect(ClassBuilder<GuideDistance>& c) {
  c.field("mg_arrow", &GuideDistance::mg_arrow).field("mtext_distance", &GuideDistance::mtext_distance);
}

void GuideDistance::awake() {
  if (!mtext_distance) mtext_distance = getComponent<TextMesh>();
  if (mg_arrow) m_arrow = mg_arrow->getComponent<Renderer>();
}

void GuideDistance::lateUpdate() {
  if (!mtext_distance) return;
  const GameManager* manager = GameManager::mstatic_gameManager.get();
  if (!manager) game::setOn(m_arrow, false);
  const Transform* target = manager ? manager->GuideTarget() : nullptr;
  // A target alone is not enough: the renderer may be off or its object inactive. Passing this
  // test also means that target and m_arrow are set for the call at the end.
  const bool shown = target && m_arrow && m_arrow->enabled() && m_arrow->gameObject().activeInHierarchy();
  if (mtext_distance->enabled() != shown) mtext_distance->setEnabled(shown);
  if (!shown) return;
  game::showGuide(*m_arrow, mtext_distance.get(), target->position());
}
