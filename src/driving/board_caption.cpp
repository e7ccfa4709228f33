/*
 * Writes this board's caption into a text shared by the boards while the player is in the trigger,
 * and takes it back on leaving or being disabled.
 */
#include "driving/board_caption.h"

using namespace rl;

void BoardCaption::reflect(ClassBuilder<BoardCaption>& c) {
  c.field("ms_caption", &BoardCaption::ms_caption).field("mtext_caption", &BoardCaption::mtext_caption);
}

void BoardCaption::onEnable() {
  // A text already set is kept, so the tag search is skipped on later enables.
  if (mtext_caption) return;
  if (GameObject* g = GameObject::findWithTag("BoardCaption")) mtext_caption = g->getComponent<ScreenText>();
}

void BoardCaption::onDisable() {
  // A board whose caption is not up leaves the text alone.
  if (m_showing) show(false);
}

void BoardCaption::onTriggerEnter(Collider& other) {
  if (other.compareTag("Player")) show(true);
}

void BoardCaption::onTriggerExit(Collider& other) {
  if (other.compareTag("Player")) show(false);
}

void BoardCaption::show(bool shown) {
  m_showing = shown;
  // Another board's caption may have taken the text since: only this one's is cleared.
  if (!mtext_caption || (!shown && mtext_caption->text() != ms_caption)) return;
  mtext_caption->setText(shown ? ms_caption : "");
}
